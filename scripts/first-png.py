#!/usr/bin/env python3
"""Runs BINARY --screenshot SHOT ARGS... and prints the milliseconds from the start to the
PNG being whole on disk (the writer renames it into place) and to the process's exit."""
import os
import subprocess
import sys
import time

binary, shot, args = sys.argv[1], sys.argv[2], sys.argv[3:]
if os.path.exists(shot):
    os.remove(shot)
start = time.perf_counter()
run = subprocess.Popen([binary, "--screenshot", shot, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
shown = None
while run.poll() is None:
    if shown is None and os.path.exists(shot):
        shown = time.perf_counter()
    time.sleep(0.0003)
ended = time.perf_counter()
print((shown or ended) * 1000 - start * 1000, ended * 1000 - start * 1000)
