"""The perturbation tool: which numbers it tunes, how it rounds, that it repeats itself, and that
a tuned copy of the shipped level still loads (SEASIDE_EXECUTABLE, SEASIDE_CONTENT)."""

import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
import perturb_level  # noqa: E402

TOOL = os.path.join(TOOLS, "perturb_level.py")
EXECUTABLE = os.environ.get("SEASIDE_EXECUTABLE", "")
CONTENT = os.environ.get("SEASIDE_CONTENT", "")


def component(kind, **fields):
    return {"type": kind, "fields": fields}


class Scaling(unittest.TestCase):
    def test_rounding(self):
        cases = [  # value, factor, expected
            (100, 0.913, 91),  # an integer stays an integer, rounded to the nearest
            (3, 0.75, 2),
            (1, 0.75, 1),  # never below 1 when it was at least 1: a capacity of 0 holds nothing
            (2, 0.25, 1),
            (0, 1.2, 0),  # zero stays zero: the free first step of an upgrade
            (0.15, 0.94, 0.141),  # a fraction keeps four significant digits
            (1.5, 1.1, 1.65),
            (0.0, 1.2, 0.0),
        ]
        for value, factor, expected in cases:
            with self.subTest(value=value, factor=factor):
                result = perturb_level.scaled(value, factor)
                self.assertEqual(result, expected)
                self.assertIs(type(result), type(value))

    def test_factors_lie_in_the_spread_and_depend_only_on_seed_and_place(self):
        factors = [perturb_level.factor_for(7, 0.25, "a.json", f"/fields/{i}") for i in range(500)]
        self.assertTrue(all(0.75 <= f <= 1.25 for f in factors))
        self.assertLess(min(factors), 0.8)
        self.assertGreater(max(factors), 1.2)
        self.assertEqual(factors[3], perturb_level.factor_for(7, 0.25, "a.json", "/fields/3"))
        self.assertNotEqual(factors[3], perturb_level.factor_for(8, 0.25, "a.json", "/fields/3"))


class TunedFields(unittest.TestCase):
    """A field name counts as tuning only in the types that give it that meaning."""

    def tuned(self, document):
        return {pointer for pointer, _ in perturb_level.tuning_places(document)}

    def test_which_numbers_are_tuned(self):
        cases = [  # document, pointer, tuned
            (component("IntAsset", _value=300), "/fields/_value", True),
            (component("FloatStatAsset", _value=3), "/fields/_value", False),  # the upgrade's first step sets it
            (component("CookingPlace", _duration=1.5), "/fields/_duration", True),
            (component("ParticleSystem", _duration=1.5), "/fields/_duration", False),
            (component("FishStack", _capacity={"useValue": True, "_value": 5}), "/fields/_capacity/_value", True),
            (component("CharacterControllerDestination", _baseMoveSpeed={"useValue": True, "_value": 3}),
             "/fields/_baseMoveSpeed/_value", True),
            (component("Shelf", _giveInterval=0.4), "/fields/_giveInterval", True),
            (component("Box", _size=[2, 1, 2]), "/fields/_size/0", False),
            ({"root": {"name": "Spot", "components": [component("Spot", localPosition=[1, 2, 3])]}},
             "/root/components/0/fields/localPosition/0", False),
            ({"prefab": "p.json", "overrides": {"Hands#CustomerSpawner": {"_spawnInterval": 4}}},
             "/overrides/Hands#CustomerSpawner/_spawnInterval", True),
        ]
        for document, pointer, tuned in cases:
            with self.subTest(pointer=pointer, document=document):
                self.assertEqual(pointer in self.tuned(document), tuned)

    def test_rising_ladders_keep_rising(self):
        levels = component("XPLevelData", _levels=[{"XpThreshold": t} for t in (0, 70, 80, 90, 300, 310, 320)])
        rewards = component("Quests", _quests=[component("Quest", _amount=a) for a in (30, 10, 20)])
        for seed in range(40):
            with self.subTest(seed=seed):
                document = json.loads(json.dumps(levels))
                perturb_level.perturb_document(document, "levels.json", seed, 0.25)
                thresholds = [level["XpThreshold"] for level in document["fields"]["_levels"]]
                self.assertEqual(thresholds, sorted(thresholds))
                unordered = json.loads(json.dumps(rewards))
                perturb_level.perturb_document(unordered, "quests.json", seed, 0.05)
                amounts = [q["fields"]["_amount"] for q in unordered["fields"]["_quests"]]
                self.assertGreater(amounts[0], amounts[1])  # a list that never rose is not sorted


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="perturb-test-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.content = os.path.join(self.folder, "content")
        os.makedirs(os.path.join(self.content, "assets", "prices"))
        self.write("build.json", '{"scenes": []}\n')
        self.write("assets/prices/stove.json", '{ "type": "IntAsset", "fields": { "_value": 300 } }\n')
        self.write("assets/colour.json", '{"type": "Material", "fields": {"_Color": [1, 0, 0]}}\n')
        self.write("notes.txt", "not JSON, copied as it is\n")

    def write(self, relative, text):
        with open(os.path.join(self.content, relative), "w") as f:
            f.write(text)

    def run_tool(self, out, *extra):
        return subprocess.run([sys.executable, TOOL, "--content", self.content, "--out", os.path.join(self.folder, out),
                               *extra], capture_output=True, text=True)

    def test_same_arguments_same_copy_and_untouched_files_byte_for_byte(self):
        for out in ("a", "b"):
            self.assertEqual(self.run_tool(out, "--seed", "5", "--spread", "0.25").returncode, 0)
        comparison = filecmp.dircmp(os.path.join(self.folder, "a"), os.path.join(self.folder, "b"))
        self.assertEqual(comparison.diff_files + comparison.left_only + comparison.right_only, [])
        for unchanged in ("notes.txt", "assets/colour.json", "build.json"):
            self.assertTrue(filecmp.cmp(os.path.join(self.content, unchanged), os.path.join(self.folder, "a", unchanged),
                                        shallow=False), unchanged)
        with open(os.path.join(self.folder, "a", "assets", "prices", "stove.json")) as f:
            self.assertNotEqual(json.load(f)["fields"]["_value"], 300)

    def test_set_writes_a_named_value_and_list_prints_it(self):
        completed = self.run_tool("a", "--set", "assets/prices/stove.json:_value=80", "--list")
        self.assertEqual(completed.returncode, 0, completed.stderr)
        self.assertEqual(completed.stdout, "assets/prices/stove.json:/fields/_value: 300 -> 80 (set)\n")
        pointer = self.run_tool("b", "--set", "assets/colour.json:/fields/_Color/1=0.5")
        self.assertEqual(pointer.returncode, 0, pointer.stderr)
        with open(os.path.join(self.folder, "b", "assets", "colour.json")) as f:
            self.assertEqual(json.load(f)["fields"]["_Color"], [1, 0.5, 0])

    def test_bad_input_is_refused_with_what_was_expected_and_leaves_no_half_copy(self):
        os.makedirs(os.path.join(self.folder, "full", "x"))
        cases = [
            (["--set", "assets/prices/stove.json:_amount=1"], "the file has no field '_amount'"),
            (["--set", "assets/prices/oven.json:_value=1"], "--set assets/prices/oven.json: there is no such file"),
            (["--set", "_value=1"], "expected FILE:FIELD=VALUE"),
            (["--set", "assets/prices/stove.json:/fields/_price=1"], "no such JSON pointer"),
            (["--spread", "1.5"], "--spread 1.5: expected a number from 0 to below 1"),
            (["--out", os.path.join(self.folder, "full")], "exists and is not an empty directory"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                completed = self.run_tool("copy", *extra)
                self.assertEqual(completed.returncode, 2)
                self.assertIn(message, completed.stderr)
        self.write("assets/broken.json", '{"type": "IntAsset", "fields": {"_value": }}\n')
        completed = self.run_tool("copy", "--spread", "0.1")
        self.assertEqual(completed.returncode, 2)
        self.assertIn("assets/broken.json: invalid JSON at line 1, column 43", completed.stderr)
        self.assertEqual(sorted(os.listdir(self.folder)), ["content", "full"])


@unittest.skipUnless(EXECUTABLE and CONTENT, "SEASIDE_EXECUTABLE and SEASIDE_CONTENT are not set")
class ShippedLevel(unittest.TestCase):
    """Tuned copies of the shipped level load: every problem the check finds in one is a problem
    of the level's own slack (a quest that cannot be finished with those numbers), never one of
    the copy's form (a fraction in an integer field, a value out of range, a ladder out of order)."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="perturb-level-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def check(self, *arguments):
        out = os.path.join(self.folder, "-".join(arguments).replace("/", "_"))
        tool = subprocess.run([sys.executable, TOOL, "--content", CONTENT, "--out", out, *arguments],
                              capture_output=True, text=True)
        self.assertEqual(tool.returncode, 0, tool.stderr)
        return subprocess.run([EXECUTABLE, "--check", "--content", out], capture_output=True, text=True)

    def test_a_copy_with_a_named_price_is_valid(self):
        completed = self.check("--set", "assets/stations/prices/spot_canning_machine.json:_value=80")
        self.assertEqual(completed.returncode, 0, completed.stdout + completed.stderr)

    def test_tuned_copies_have_no_problem_of_form(self):
        for seed in ("1", "2", "3"):
            with self.subTest(seed=seed):
                completed = self.check("--seed", seed, "--spread", "0.25")
                problems = [line for line in (completed.stdout + completed.stderr).splitlines()
                            if re.match(r"^\S+\.json:", line)]
                self.assertEqual([p for p in problems if "cannot be finished" not in p], [])
                self.assertEqual(completed.returncode, 3 if problems else 0)

    def test_tuned_copies_pass_the_chain_check(self):
        # Every number changed by up to a quarter still leaves each quest's spot shown in time.
        for seed in range(1, 13):
            with self.subTest(seed=seed):
                completed = self.check("--seed", str(seed), "--spread", "0.25")
                self.assertEqual(completed.returncode, 0, completed.stdout + completed.stderr)


if __name__ == "__main__":
    unittest.main()
