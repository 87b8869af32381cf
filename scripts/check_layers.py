#!/usr/bin/env python3
"""Refuses an include that points up the layer order of the source tree.

    check_layers.py SRC_DIR --layers platform util core ... duel+topic ... --never platform/sim scenes ...

A file in a folder of --layers (lowest first) may include headers of its own
layer and of the layers before it. Folders joined by "+" are siblings: one
step of the order, and none of them may include another. No file in those
layers may include a --never folder, nor climb out of its folder with "../". A
file belongs to the longest folder named in either list that holds it; files
in no --layers folder are not checked. Prints one line per refused include and
exits 1 if any.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def folder_of(path, folders):
    """The longest of `folders` that holds `path` (both "/"-separated), or None."""
    holding = [f for f in folders if path.startswith(f + "/")]
    return max(holding, key=len) if holding else None


def refusals(src_dir, layers, never):
    """(file, line, reason) for every include that breaks the order."""
    rank = {folder: i for i, step in enumerate(layers) for folder in step.split("+")}
    folders = list(rank) + list(never)
    found = []
    for dirpath, _, names in os.walk(src_dir):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src_dir).replace(os.sep, "/")
            own = folder_of(rel, folders)
            if own not in rank:
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    match = INCLUDE.match(text)
                    if not match:
                        continue
                    header = match.group(1)
                    reason = refusal(own, header, rank, folders)
                    if reason:
                        found.append((rel, number, reason))
    return sorted(found)


def refusal(own, header, rank, folders):
    if header.startswith("../") or "/../" in header:
        return f'{own} includes "{header}": a path out of its folder'
    target = folder_of(header, folders)
    if target is None:
        return None  # a system or library header, or one beside the file
    if target not in rank:
        return f'{own} includes "{header}": {own} never includes {target}/'
    if rank[target] > rank[own]:
        return f'{own} includes "{header}": {target} is above {own}'
    if rank[target] == rank[own] and target != own:
        return f'{own} includes "{header}": {target} is a sibling of {own}'
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src_dir")
    parser.add_argument("--layers", nargs="+", required=True)
    parser.add_argument("--never", nargs="*", default=[])
    args = parser.parse_args()
    found = refusals(args.src_dir, args.layers, args.never)
    for rel, number, reason in found:
        print(f"{os.path.join(args.src_dir, rel)}:{number}: {reason}")
    if found:
        print(f"{len(found)} include(s) break the layer order: {' < '.join(args.layers)}")
        return 1
    print(f"includes follow the layer order: {' < '.join(args.layers)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
