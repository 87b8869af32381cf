#!/usr/bin/env python3
"""The kill soak: `kill -9` autoplay games at random moments and check what survives.

    scripts/kill_soak.py [--kills N] [--chains C] [--seed S] [--bin PATH]

Each chain is one data folder that lives through its share of the kills. A kill
iteration starts `stylora --headless --autoplay` on the folder, waits for a
moment drawn from the seed (start-up, mid-stage, right after a save, during a
claim, or a random instant) and sends SIGKILL. Then:

- the store opens (`stylora prefs dump` succeeds) and PlayerData parses;
- no progress the trace acknowledged before the kill is lost: the stored
  level, live level, album and unlocked dances are at least those of the last
  PlayerData save the trace recorded (the trace line is written after the
  write is on disk, so the store may only be ahead of it);
- the game starts and plays on: the next iteration starts on the same folder,
  and every 50 kills (and at the end of each chain) one whole game must be
  played to home without a kill;
- a kill during the reward screen's fill (the run starts with five pieces of a
  reward look collected, so the fill is the sixth) never locks the reward: the
  next reward visit, played without a kill, offers the claim and it is taken.

A failure prints the chain's seed and iteration so it can be replayed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

MOMENTS = ["start-up", "mid-stage", "after-save", "claim", "reward-fill", "any"]
WAIT_LIMIT = 20.0  # wall seconds to wait for a moment before killing anyway


def progress(player):
    return {
        "level": player.get("level", 0),
        "level_live": player.get("level_live", 0),
        "album": len(player.get("ListPlayerSkins", [])),
        "dances": len(player.get("danceId", [])),
    }


def last_saved(trace_path):
    saved = None
    try:
        with open(trace_path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if '"key":"PlayerData"' not in line:
                    continue
                try:
                    record = json.loads(line)
                except json.JSONDecodeError:
                    continue  # the line being written when the kill came
                if record.get("kind") == "prefs":
                    saved = record.get("value")
    except FileNotFoundError:
        pass
    return saved


class TraceWatch:
    """Reads what a running game appends to its trace, a piece at a time."""

    MARKS = {
        "mid-stage": ['"kind":"stage","op":"pick"'],
        "after-save": ['"key":"PlayerData"'],
        "claim": ['"kind":"reward","op":"piece"', "ui_reward_claim_"],
        # The fill of the sixth piece: as it starts, or once the piece is saved and its label counts up.
        "reward-fill": [['"screen":"UIWinReward"'], ['"op":"piece","countSkinReward":6']],
    }

    def __init__(self, path, moment, rng):
        marks = self.MARKS.get(moment, [])
        if marks and isinstance(marks[0], list):
            marks = rng.choice(marks)
        self.path, self.marks, self.offset, self.tail = path, marks, 0, ""

    def reached(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                text = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return False
        window = self.tail + text
        self.tail = window[-200:]
        return any(m in window for m in self.marks)


def dump(binary, data_dir):
    out = subprocess.run([binary, "prefs", "dump", "--data-dir", data_dir], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        return None, "the store does not open: " + out.stderr.strip()[:200]
    try:
        prefs = json.loads(out.stdout)
    except json.JSONDecodeError:
        return None, "prefs dump is not JSON"
    text = prefs.get("PlayerData", "")
    if not text:
        return {}, None
    try:
        player = json.loads(text)
    except json.JSONDecodeError:
        return None, "the stored PlayerData does not parse"
    # The album is kept apart: the looks at the last start, then those added since.
    album = []
    for key in ("PlayerAlbum", "PlayerAlbumLog"):
        try:
            album += json.loads(prefs.get(key) or "[]")
        except json.JSONDecodeError:
            return None, "the stored %s does not parse" % key
    player["ListPlayerSkins"] = album + player.get("ListPlayerSkins", [])
    return player, None


def play_whole_game(binary, data_dir, seed, log_dir):
    out = subprocess.run([binary, "--headless", "--autoplay", "1", "--seed", str(seed), "--data-dir", data_dir],
                         capture_output=True, text=True, timeout=600)
    if out.returncode != 0 or "game 1:" not in out.stdout:
        with open(os.path.join(log_dir, "playon-err.txt"), "w") as f:
            f.write(out.stderr)
        return "the game did not play on after the kills (exit %d)" % out.returncode
    return None


def one_piece_short(data_dir):
    """Stores the current reward look one piece short of whole (the third again once all are
    claimed), the rest of the record as it is. The record outgrows a command-line argument as the
    album fills, so this writes the settings file itself while no game runs on it."""
    store = os.path.join(data_dir, "prefs.db")
    if not os.path.exists(store):
        return  # a fresh folder: its first reward visit collects the first piece
    db = sqlite3.connect(store)
    try:
        row = db.execute("SELECT text_value FROM prefs WHERE key = 'PlayerData'").fetchone()
        if row and row[0]:
            player = json.loads(row[0])
            player["idRewardCur"] = min(player.get("idRewardCur", 0), 2)
            player["countSkinReward"] = 5
            db.execute("UPDATE prefs SET text_value = ? WHERE key = 'PlayerData'",
                       (json.dumps(player, separators=(",", ":")),))
            db.commit()
    finally:
        db.close()  # the game refuses a settings file another connection holds


def reward_claimable(binary, data_dir, seed):
    """Plays on without a kill; "claimed" when the first reward visit offered the claim and it was
    taken, None when no main duel came to a reward, else what went wrong."""
    trace = os.path.join(data_dir, "reward-trace.jsonl")
    out = subprocess.run([binary, "--headless", "--autoplay", "5", "--seed", str(seed), "--data-dir", data_dir,
                          "--trace", trace], capture_output=True, text=True, timeout=600)
    shutil.rmtree(os.path.join(data_dir, "photos"), ignore_errors=True)
    if out.returncode != 0:
        lines = out.stderr.strip().splitlines()
        return "the reward visit after the kill: the game did not play on (exit %d): %s" % (
            out.returncode, lines[-1] if lines else "")
    visited = False
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            if '"screen":"UIWinReward"' in line:
                if visited:
                    return "the reward visit after the kill offered no claim"
                visited = True
            elif visited and '"name":"ui_reward_claim_' in line:
                return "claimed"
    return None  # no main duel in these games: nothing to check


def chain(binary, chain_seed, kills, work):
    rng = random.Random(chain_seed)
    data_dir = os.path.join(work, "chain-%d" % chain_seed)
    os.makedirs(data_dir, exist_ok=True)
    counts = {m: 0 for m in MOMENTS}
    counts["claims-after-fill"] = 0
    acked = None
    for i in range(kills):
        moment = rng.choice(MOMENTS)
        trace = os.path.join(data_dir, "trace.jsonl")
        game_seed = chain_seed * 100000 + i
        if os.path.exists(trace):
            os.remove(trace)  # the last run's lines must not pass for this one's
        command = [binary, "--headless", "--autoplay", "1000", "--seed", str(game_seed), "--data-dir", data_dir,
                   "--trace", trace]
        if moment == "reward-fill":
            one_piece_short(data_dir)
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started = time.monotonic()
        if moment == "start-up":
            time.sleep(rng.uniform(0, 0.4))
        elif moment == "any":
            time.sleep(rng.uniform(0, 3))
        else:
            watch = TraceWatch(trace, moment, rng)
            # A headless game plays a few seconds of game time per wall millisecond: the reward's
            # fill is over within milliseconds, so that moment is watched without a pause.
            pause = 0 if moment == "reward-fill" else 0.002
            while time.monotonic() - started < WAIT_LIMIT and proc.poll() is None and not watch.reached():
                time.sleep(pause)
            if moment != "reward-fill":
                time.sleep(rng.uniform(0, 0.03))
        if proc.poll() is not None:
            return "chain %d kill %d: the game ended by itself (exit %d) before the kill" % (
                chain_seed, i, proc.returncode), counts
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        counts[moment] += 1
        shutil.rmtree(os.path.join(data_dir, "photos"), ignore_errors=True)  # the live mode's photos pile up
        saved = last_saved(trace)
        if saved is not None:
            acked = progress(json.loads(saved))
        player, error = dump(binary, data_dir)
        if error:
            return "chain %d kill %d (%s): %s" % (chain_seed, i, moment, error), counts
        if acked is not None:
            stored = progress(player)
            lost = [k for k in acked if stored[k] < acked[k]]
            if lost:
                return "chain %d kill %d (%s): progress lost: stored %s, acknowledged %s" % (
                    chain_seed, i, moment, stored, acked), counts
        if moment == "reward-fill" and player.get("countSkinReward", 0) >= 5 and player.get("idRewardCur", 0) <= 2:
            error = reward_claimable(binary, data_dir, game_seed)
            if error == "claimed":
                counts["claims-after-fill"] += 1
            elif error:
                return "chain %d kill %d (%s): %s" % (chain_seed, i, moment, error), counts
            player, error = dump(binary, data_dir)
            if error:
                return "chain %d kill %d (%s): %s" % (chain_seed, i, moment, error), counts
            acked = progress(player)
        if (i + 1) % 50 == 0 or i + 1 == kills:
            error = play_whole_game(binary, data_dir, game_seed, data_dir)
            shutil.rmtree(os.path.join(data_dir, "photos"), ignore_errors=True)
            if error:
                return "chain %d after kill %d: %s" % (chain_seed, i, error), counts
            player, error = dump(binary, data_dir)
            if error:
                return "chain %d after kill %d: %s" % (chain_seed, i, error), counts
            acked = progress(player)
    return None, counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--chains", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--bin", default=os.environ.get("STYLORA", "build/default/stylora"))
    args = parser.parse_args()
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if not os.access(args.bin, os.X_OK):
        print("kill soak: no binary at %s" % args.bin)
        return 2
    work = tempfile.mkdtemp(prefix="stylora-kill-")
    per_chain = [args.kills // args.chains + (1 if c < args.kills % args.chains else 0) for c in range(args.chains)]
    start = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.chains) as pool:
        results = list(pool.map(lambda c: chain(args.bin, args.seed + c, per_chain[c], work), range(args.chains)))
    failures = [r[0] for r in results if r[0]]
    totals = {m: sum(r[1][m] for r in results) for m in MOMENTS}
    claims = sum(r[1]["claims-after-fill"] for r in results)
    print("kill soak: %d kills (%s), %d claims offered after a kill in the fill, %d failed, %d s" % (
        sum(totals.values()), ", ".join("%s %d" % (m, n) for m, n in totals.items()), claims, len(failures),
        time.monotonic() - start))
    for f in failures:
        print("FAIL " + f + "  (kept in %s; replay: scripts/kill_soak.py --seed %s)" % (work, f.split()[1]))
    if not failures:
        shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
