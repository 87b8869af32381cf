#!/usr/bin/env python3
"""The layer check refuses each kind of bad include in the fixture tree, and only those.

    check_layers_test.py CHECKER --layers ... --never ...   (the build's own order)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")

EXPECTED = {
    ("characters/Relative.cpp", 2),  # climbs out with ../
    ("core/Spaced.h", 2),            # up to home, however it is spaced
    ("core/Upward.cpp", 2),          # up to duel
    ("duel/Services.cpp", 2),        # the simulated services
    ("duel/Services.cpp", 3),        # the desktop front end
    ("live/Sibling.cpp", 2),         # a sibling mode's folder
    ("platform/Engine.h", 5),        # the engine reaching into game code
    ("util/Scenes.h", 2),            # the scene builders
}


def main():
    checker, order = sys.argv[1], sys.argv[2:]
    run = subprocess.run([sys.executable, checker, FIXTURE, *order], capture_output=True, text=True)
    print(run.stdout, end="")
    refused = set()
    for line in run.stdout.splitlines():
        location = line.split(": ", 1)[0]
        if location.count(":") == 1:
            path, number = location.rsplit(":", 1)
            refused.add((os.path.relpath(path, FIXTURE).replace(os.sep, "/"), int(number)))
    failures = []
    if run.returncode != 1:
        failures.append(f"the check exited {run.returncode}, not 1")
    for missed in sorted(EXPECTED - refused):
        failures.append(f"not refused: {missed[0]}:{missed[1]}")
    for extra in sorted(refused - EXPECTED):
        failures.append(f"refused but fine: {extra[0]}:{extra[1]}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
