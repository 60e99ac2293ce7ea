#!/usr/bin/python3
"""A stand-in for the seaside runner whose end depends on the seed, for the sweep's tests.

seed 1: finishes the chain; 2: stalls at "serve"; 3: crashes (SIGABRT) after a line on stderr;
4: hangs (for the sweep's timeout); any other: finishes. Each call appends its seed to the file
named by $FAKE_SEASIDE_CALLS, when set, so a test can count what was played.
"""

import json
import os
import signal
import sys
import time

arguments = sys.argv[1:]
if "--help" in arguments:
    print("Usage: seaside [options]\n  --autopilot  play the level")
    sys.exit(0)


def value(option):
    return arguments[arguments.index(option) + 1]


seed = int(value("--seed"))
if os.environ.get("FAKE_SEASIDE_CALLS"):
    with open(os.environ["FAKE_SEASIDE_CALLS"], "a") as calls:
        calls.write(f"{seed}\n")
if seed == 3:
    print("fake runner: the stack overflowed", file=sys.stderr, flush=True)
    os.kill(os.getpid(), signal.SIGABRT)
if seed == 4:
    time.sleep(60)

finished = seed != 2
timeline = [{"time": 2.0 + seed, "kind": "quest", "name": "collect"},
            {"time": 10.0 + seed, "kind": "unlock", "name": "stove"}]
if finished:
    timeline.append({"time": 30.0 + seed, "kind": "quest", "name": "serve"})
report = {"frames": 1800, "simulatedSeconds": 30.0 + seed, "wallSeconds": 0.01, "realTimeFactor": 3000.0,
          "moneyEarned": 100 * seed, "moneySpent": 50, "questsCompleted": 2 if finished else 1, "questCount": 2,
          "currentQuest": None if finished else "serve", "fishCaught": {"Mackerel": seed},
          "productsMade": {"CookingPlace": seed}, "upgradesBought": {"move_speed": 1},
          "incomeByBlock": [10 * seed, 20 * seed], "timeline": timeline,
          "longestWaitBetweenUnlocks": 8.0 + seed, "allocationsPerFrame": 0.5}
with open(value("--report"), "w") as f:
    json.dump(report, f)
if not finished:
    print('seaside: the autopilot stalled: quest "serve" (Quest_Serve, 2 of 2, progress 0%) waited 180 s',
          file=sys.stderr)
    sys.exit(1)
