"""The balance sweep, end to end: small sweeps of the real runner and of a fake one that fails.

SEASIDE_EXECUTABLE and SEASIDE_CONTENT name the runner and the shipped content; without them the
tests of the real runner are skipped.
"""

import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TESTS = os.path.dirname(os.path.abspath(__file__))
SWEEP = os.path.join(os.path.dirname(TESTS), "sweep", "sweep.py")
FAKE = os.path.join(TESTS, "fake_seaside.py")
EXECUTABLE = os.environ.get("SEASIDE_EXECUTABLE", "")
CONTENT = os.environ.get("SEASIDE_CONTENT", "")
COOKING_PRICE = "assets/carry/prices/spot_cooking_place.json:_value"


def sweep(*arguments, env=None):
    return subprocess.run([sys.executable, SWEEP, "--workers", "2", *arguments], capture_output=True, text=True,
                          env={**os.environ, **(env or {})}, timeout=300)


def read_rows(out):
    with open(os.path.join(out, "runs.csv"), newline="") as f:
        return {row["run"]: row for row in csv.DictReader(f)}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class TempFolder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="sweep-test-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def path(self, *parts):
        return os.path.join(self.folder, *parts)


@unittest.skipUnless(EXECUTABLE and CONTENT, "SEASIDE_EXECUTABLE and SEASIDE_CONTENT are not set")
class RealRunnerSweep(TempFolder):
    """Three seeds at two prices of the cooking place, 25 simulated seconds each: the cheap price
    lets the autopilot build it in time, the dear one leaves every run waiting to pay for it."""

    def run_sweep(self, out):
        completed = sweep("--executable", EXECUTABLE, "--content", CONTENT, "--seeds", "3", "--frames", "1500",
                          "--grid", f"{COOKING_PRICE}=100,5000", "--out", out)
        self.assertEqual(completed.returncode, 0, completed.stderr)
        return read_rows(out)

    def test_overrides_reach_the_runs_and_the_report_shows_them(self):
        out = self.path("out")
        rows = self.run_sweep(out)
        self.assertEqual(sorted(rows), ["p0-s1", "p0-s2", "p0-s3", "p1-s1", "p1-s2", "p1-s3"])
        for run, row in rows.items():
            cheap = run.startswith("p0")
            with self.subTest(run=run):
                self.assertEqual(row["overrides"], f"{COOKING_PRICE}={100 if cheap else 5000}")
                self.assertEqual(row["outcome"], "out_of_frames")
                self.assertEqual(row["frames"], "1500")
                self.assertEqual(row["t_unlock_cooking_place"] != "", cheap)
                self.assertEqual(row["where"] == "pay_cooking_place", not cheap)
                self.assertIn("ran out of frames", row["error"])
        summary = read(os.path.join(out, "summary.md"))
        self.assertIn("| out_of_frames | 6 | 100.0% |", summary)
        self.assertIn("| pay_cooking_place | 3 | 3 | 50.0% |", summary)
        self.assertRegex(summary, r"\| cooking_place \| 3/6 \| 0:\d\d \| 0:\d\d \| 0:\d\d \|")
        page = read(os.path.join(out, "index.html"))
        for image in ("quest_times.png", "income.png", "stall_map.png"):
            self.assertIn(image, page)
            self.assertGreater(os.path.getsize(os.path.join(out, image)), 1000)

    def test_the_same_arguments_give_the_same_csv(self):
        self.run_sweep(self.path("first"))
        self.run_sweep(self.path("second"))
        self.assertEqual(read(self.path("first", "runs.csv")), read(self.path("second", "runs.csv")))


class FailingRunsSweep(TempFolder):
    """The fake runner finishes seed 1, stalls seed 2, crashes on seed 3 and hangs on seed 4."""

    def setUp(self):
        super().setUp()
        os.makedirs(self.path("content", "assets"))
        with open(self.path("content", "build.json"), "w") as f:
            f.write('{"scenes": []}\n')
        with open(self.path("content", "assets", "price.json"), "w") as f:
            f.write('{"type": "IntAsset", "fields": {"_value": 100}}\n')
        self.calls = self.path("calls.txt")

    def run_sweep(self, *extra, seeds="1-4"):
        return sweep("--executable", FAKE, "--content", self.path("content"), "--seeds", seeds, "--timeout", "2",
                     "--spread", "0.25", "--set", "assets/price.json:_value=80", "--out", self.path("out"), *extra,
                     env={"FAKE_SEASIDE_CALLS": self.calls})

    def played(self):
        return sorted(int(line) for line in read(self.calls).split())

    def test_every_end_is_a_row_with_its_seed_and_stderr(self):
        completed = self.run_sweep()
        self.assertEqual(completed.returncode, 0, completed.stderr)
        rows = read_rows(self.path("out"))
        expected = {"s1": ("finished", ""), "s2": ("stalled", "serve"), "s3": ("crashed", ""), "s4": ("timeout", "")}
        self.assertEqual({run: (row["outcome"], row["where"]) for run, row in rows.items()}, expected)
        self.assertEqual(rows["s3"]["seed"], "3")
        self.assertEqual(rows["s3"]["error"], "fake runner: the stack overflowed")
        crash = json.loads(read(self.path("out", "runs", "s3.json")))
        self.assertIn("killed by SIGABRT", crash["stderr"])
        self.assertIn("no end after 2 s", json.loads(read(self.path("out", "runs", "s4.json")))["stderr"])
        self.assertEqual((rows["s1"]["upgrades_move_speed"], rows["s1"]["income_block_02"]), ("1", "20"))
        self.assertIn("4/4 done (1 finished, 1 stopped, 2 failed), 0:00 left", completed.stderr)
        summary = read(self.path("out", "summary.md"))
        self.assertIn("stall rate 50.0% of those", summary)
        self.assertIn("| s3 | 3 | assets/price.json:_value=80 | crashed | -6 | fake runner: the stack overflowed |",
                      summary)

    def test_a_resumed_sweep_plays_only_what_is_missing(self):
        self.assertEqual(self.run_sweep(seeds="1-3").returncode, 0)
        first = read(self.path("out", "runs.csv"))
        os.remove(self.path("out", "runs", "s2.json"))
        completed = self.run_sweep(seeds="1-3")
        self.assertEqual(completed.returncode, 0, completed.stderr)
        self.assertIn("2 of 3 runs already", completed.stderr)
        self.assertEqual(self.played(), [1, 2, 2, 3])
        self.assertEqual(read(self.path("out", "runs.csv")), first)

    def test_other_arguments_never_mix_into_a_stored_sweep(self):
        self.assertEqual(self.run_sweep(seeds="1").returncode, 0)
        completed = self.run_sweep("--frames", "100", seeds="1")
        self.assertEqual(completed.returncode, 2)
        self.assertIn("holds another sweep (it differs in frames)", completed.stderr)
        self.assertEqual(self.run_sweep("--frames", "100", "--restart", seeds="1").returncode, 0)

    def test_bad_options_are_refused_before_anything_runs(self):
        cases = [
            (["--seeds", "x"], "--seeds 'x': expected a count"),
            (["--grid", "assets/price.json:_value"], "expected FILE:FIELD=V1,V2"),
            (["--set", "assets/none.json:_value=1"], "--set assets/none.json: there is no such file"),
            (["--style", "greedy"], "has no --greedy option"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                completed = sweep("--executable", FAKE, "--content", self.path("content"), "--out", self.path("bad"),
                                  *extra)
                self.assertEqual(completed.returncode, 2)
                self.assertIn(message, completed.stderr)
        self.assertFalse(os.path.exists(self.calls))


if __name__ == "__main__":
    unittest.main()
