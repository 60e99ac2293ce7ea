#!/usr/bin/python3
"""Write a tuned copy of a content folder: every tuning number multiplied by a seeded factor.

    perturb_level.py --content content --out /tmp/tuned --seed 7 --spread 0.25 \
        --set assets/stations/prices/spot_canning_machine.json:_value=80 --list

Each tuning number (see TUNING_FIELDS) is multiplied by a factor drawn uniformly from
[1 - spread, 1 + spread]. The factor of a number depends only on the seed and the number's
place (file and JSON pointer), so the same arguments always give the same copy, and a number
keeps its factor when other files change. JSON integers stay integers (rounded to the nearest,
and at least 1 when they were at least 1, so a price or a capacity never drops to nothing);
numbers written with a fraction are rounded to four significant digits. Zero stays zero.
Numbers that rise along a list (level thresholds, the prices and steps of an upgrade) still
rise in the copy.

`--set FILE:FIELD=VALUE` then writes VALUE (any JSON value) into FILE: FIELD is a field name
(every tuning-or-not occurrence of that name in the file) or a JSON pointer starting with `/`.
A `--set` that matches nothing is an error. Files that nothing changed are copied byte for byte.

Exit codes: 0 written; 2 bad options, unreadable content or a `--set` that matches nothing.
"""

import argparse
import hashlib
import json
import math
import os
import shutil
import sys
import tempfile
from dataclasses import dataclass

# Tuning fields by name, with the component or asset types they count in (None: in any type).
# A field written as a `{"useValue": true, "_value": N}` record counts under its own name.
# Left out on purpose: positions, sizes, colours, animation, audio, UI layout, pool sizes,
# the starting values of stat assets (the first step of each upgrade ladder sets them), and
# identities such as a boat's `Level`.
TUNING_FIELDS = {
    # prices
    "_value": ("price", {"IntAsset", "MoneyObject"}),
    "_amount": ("price or reward", None),
    "_neededValue": ("price", None),
    # thresholds and quest targets
    "XpThreshold": ("threshold", None),
    "_maxCount": ("threshold or capacity", None),
    "_quantityToUnlock": ("threshold", None),
    # rewards and money
    "_startingAmount": ("starting amount", None),
    "_valuePerObject": ("reward", None),
    "_objectAmount": ("reward", None),
    "_defaultResourceValue": ("reward", None),
    "_probability": ("chance", None),
    "Probability": ("chance", {"FishType"}),
    # intervals and durations
    "_spawnInterval": ("interval", None),
    "_giveInterval": ("interval", None),
    "_receiveInterval": ("interval", None),
    "_interval": ("interval", {"PassiveIncome"}),
    "_dropInterval": ("interval", None),
    "_moneyDropInterval": ("interval", None),
    "_updateInterval": ("interval", None),
    "Interval": ("interval", {"FishType"}),
    "CatchDuration": ("interval", {"FishType"}),
    "_duration": ("interval", {"CookingPlace", "CannedFishMaker"}),
    # speeds
    "_baseMoveSpeed": ("speed", None),
    "_progressPerSecond": ("speed", None),
    "_speed": ("speed", {"Net"}),
    "_gatherSpeed": ("speed", {"Net"}),
    "Speed": ("speed", {"FishType", "BoatStatUpgradeSystem"}),
    # capacities and upgrade steps
    "_capacity": ("capacity", None),
    "_regularCapacity": ("capacity", None),
    "_tradedCapacity": ("capacity", None),
    "_shelfCapacity": ("capacity", None),
    "_maxFish": ("capacity", None),
    "_maxProduct": ("capacity", None),
    "_upgradeValue": ("upgrade step", None),
    "Capacity": ("upgrade step", {"BoatStatUpgradeSystem"}),
    "VisionRange": ("upgrade step", {"BoatStatUpgradeSystem"}),
    "NetCapacity": ("upgrade step", {"GunStatUpgradeSystem"}),
    "MaxDetection": ("upgrade step", {"GunStatUpgradeSystem"}),
    "Multiplier": ("upgrade step", {"GunStatUpgradeSystem"}),
}


class UsageError(Exception):
    """A bad option or input; the message says which and what was expected."""


@dataclass(frozen=True)
class Change:
    file: str
    pointer: str
    old: object
    new: object
    why: str

    def line(self):
        return f"{self.file}:{self.pointer}: {json.dumps(self.old)} -> {json.dumps(self.new)} ({self.why})"


@dataclass(frozen=True)
class Override:
    file: str
    field: str
    value: object

    @staticmethod
    def parse(text):
        """`FILE:FIELD=VALUE`, VALUE as JSON (a bare word is taken as text)."""
        place, eq, raw = text.partition("=")
        file, colon, field = place.rpartition(":")
        if not eq or not colon or not file or not field:
            raise UsageError(f"--set {text!r}: expected FILE:FIELD=VALUE")
        try:
            value = json.loads(raw)
        except json.JSONDecodeError:
            value = raw
        return Override(file.replace(os.sep, "/"), field, value)


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def factor_for(seed, spread, file, pointer):
    """Uniform in [1 - spread, 1 + spread], fixed by the seed and the number's place."""
    digest = hashlib.sha256(f"{seed}\0{file}\0{pointer}".encode()).digest()
    unit = int.from_bytes(digest[:8], "big") / float(1 << 64)
    return 1.0 - spread + 2.0 * spread * unit


def scaled(value, factor):
    if isinstance(value, int):
        result = int(math.floor(value * factor + 0.5))
        return max(result, 1) if value >= 1 else result
    if value == 0:
        return value
    return float(f"{value * factor:.4g}")


def pointer_token(key):
    return str(key).replace("~", "~0").replace("/", "~1")


def tuning_numbers(document):
    """(pointer, field name, component or asset type) of every number, depth first."""
    found = []

    def walk(value, pointer, field, owner):
        if isinstance(value, dict):
            if isinstance(value.get("type"), str) and isinstance(value.get("fields"), dict):
                walk(value["fields"], pointer + "/fields", None, value["type"])
                return
            is_record_value = "useValue" in value
            for key, item in value.items():
                name = field if is_record_value and key == "_value" else key
                item_owner = key.split("#", 1)[1] if isinstance(key, str) and "#" in key else owner
                walk(item, f"{pointer}/{pointer_token(key)}", name, item_owner)
        elif isinstance(value, list):
            for index, item in enumerate(value):
                walk(item, f"{pointer}/{index}", field, owner)
        elif is_number(value):
            found.append((pointer, field, owner))

    walk(document, "", None, None)
    return found


def tuning_rule(field, owner):
    rule = TUNING_FIELDS.get(field)
    if rule is None:
        return None
    why, owners = rule
    return why if owners is None or owner in owners else None


def get_at(document, pointer):
    value = document
    for token in pointer.split("/")[1:]:
        token = token.replace("~1", "/").replace("~0", "~")
        value = value[int(token)] if isinstance(value, list) else value[token]
    return value


def set_at(document, pointer, new):
    *parents, last = pointer.split("/")[1:]
    container = get_at(document, "/" + "/".join(parents)) if parents else document
    last = last.replace("~1", "/").replace("~0", "~")
    if isinstance(container, list):
        container[int(last)] = new
    else:
        container[last] = new


def field_pointers(document, field):
    """Pointers of every member named `field`, at any depth, whatever it holds."""
    found = []

    def walk(value, pointer):
        if isinstance(value, dict):
            for key, item in value.items():
                child = f"{pointer}/{pointer_token(key)}"
                if key == field:
                    found.append(child)
                else:
                    walk(item, child)
        elif isinstance(value, list):
            for index, item in enumerate(value):
                walk(item, f"{pointer}/{index}")

    walk(document, "")
    return found


def ladder_key(pointer):
    """The pointer with its innermost list index replaced: the rungs of one ladder share it."""
    tokens = pointer.split("/")
    for index in range(len(tokens) - 1, 0, -1):
        if tokens[index].isdigit():
            return "/".join(tokens[:index] + ["*"] + tokens[index + 1:])
    return None


def keep_ladders_ordered(planned):
    """Numbers that rise along a list (level thresholds, upgrade prices and steps) keep rising.

    Each rung gets its own factor; on a ladder whose values strictly rise, the new values are
    handed out in rising order so that a factor near 1 + spread on one rung and near
    1 - spread on the next never puts a higher level below a lower one.
    """
    ladders = {}
    for index, (pointer, old, _new, _why) in enumerate(planned):
        key = ladder_key(pointer)
        if key is not None:
            ladders.setdefault(key, []).append(index)
    for rungs in ladders.values():
        olds = [planned[i][1] for i in rungs]
        if len(rungs) < 2 or any(a >= b for a, b in zip(olds, olds[1:])):
            continue
        for i, value in zip(rungs, sorted(planned[i][2] for i in rungs)):
            pointer, old, _new, why = planned[i]
            planned[i] = (pointer, old, value, why)
    return planned


def tuning_places(document):
    """(pointer, what it is) of every tuning number of the document."""
    places = []
    for pointer, field, owner in tuning_numbers(document):
        why = tuning_rule(field, owner)
        if why is not None:
            places.append((pointer, why))
    return places


def perturb_document(document, file, seed, spread):
    if spread <= 0:
        return []
    planned = []
    for pointer, why in tuning_places(document):
        old = get_at(document, pointer)
        planned.append((pointer, old, scaled(old, factor_for(seed, spread, file, pointer)), why))
    changes = []
    for pointer, old, new, why in keep_ladders_ordered(planned):
        if new != old:
            set_at(document, pointer, new)
            changes.append(Change(file, pointer, old, new, why))
    return changes


def apply_override(document, override):
    if override.field.startswith("/"):
        try:
            get_at(document, override.field)
        except (KeyError, IndexError, ValueError, TypeError):
            raise UsageError(f"--set {override.file}:{override.field}: no such JSON pointer in the file")
        pointers = [override.field]
    else:
        pointers = field_pointers(document, override.field)
        if not pointers:
            raise UsageError(f"--set {override.file}:{override.field}: the file has no field {override.field!r}")
    changes = []
    for pointer in pointers:
        old = get_at(document, pointer)
        set_at(document, pointer, override.value)
        changes.append(Change(override.file, pointer, old, override.value, "set"))
    return changes


def content_files(content):
    for root, dirs, files in os.walk(content):
        dirs.sort()
        for name in sorted(files):
            full = os.path.join(root, name)
            yield os.path.relpath(full, content).replace(os.sep, "/"), full


def perturb_content(content, out, seed, spread, overrides=()):
    """Write the tuned copy of `content` to `out` (absent or empty); return the changes."""
    if not os.path.isdir(content):
        raise UsageError(f"--content {content}: not a directory")
    if os.path.exists(out) and (not os.path.isdir(out) or os.listdir(out)):
        raise UsageError(f"--out {out}: exists and is not an empty directory")
    if not 0 <= spread < 1:
        raise UsageError(f"--spread {spread}: expected a number from 0 to below 1")
    by_file = {}
    for override in overrides:
        by_file.setdefault(override.file, []).append(override)
    for file in by_file:
        if not os.path.isfile(os.path.join(content, file)):
            raise UsageError(f"--set {file}: there is no such file in {content}")

    # Written next to --out and moved into place at the end: a failure leaves no half copy.
    parent = os.path.dirname(os.path.abspath(out))
    os.makedirs(parent, exist_ok=True)
    staging = tempfile.mkdtemp(prefix=os.path.basename(out) + ".partial-", dir=parent)
    try:
        changes = write_copy(content, staging, seed, spread, by_file)
        if os.path.isdir(out):
            os.rmdir(out)
        os.rename(staging, out)
    finally:
        shutil.rmtree(staging, ignore_errors=True)
    return changes


def write_copy(content, out, seed, spread, by_file):
    changes = []
    for file, full in content_files(content):
        target = os.path.join(out, file)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if not file.endswith(".json"):
            shutil.copyfile(full, target)
            continue
        with open(full, encoding="utf-8") as f:
            text = f.read()
        try:
            document = json.loads(text)
        except json.JSONDecodeError as error:
            raise UsageError(f"{file}: invalid JSON at line {error.lineno}, column {error.colno}: {error.msg}")
        file_changes = perturb_document(document, file, seed, spread)
        for override in by_file.get(file, []):
            file_changes += apply_override(document, override)
        with open(target, "w", encoding="utf-8") as f:
            if file_changes:
                json.dump(document, f, indent=2, ensure_ascii=False)
                f.write("\n")
            else:
                f.write(text)
        changes += file_changes
    return changes


def field_table():
    lines = ["tuning fields (field: what it is [only in these types]):"]
    for field, (why, owners) in TUNING_FIELDS.items():
        only = f" [{', '.join(sorted(owners))}]" if owners else ""
        lines.append(f"  {field}: {why}{only}")
    return "\n".join(lines)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        prog="perturb_level.py",
        description="Write a copy of a content folder with its tuning numbers changed by seeded factors.",
        epilog=field_table(),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("--content", required=True, help="content folder to copy")
    parser.add_argument("--out", required=True, help="folder to write (absent or empty)")
    parser.add_argument("--seed", type=int, default=0, help="seed of the factors (default 0)")
    parser.add_argument("--spread", type=float, default=0.0,
                        help="each factor lies in [1 - S, 1 + S] (default 0: only --set)")
    parser.add_argument("--set", action="append", default=[], metavar="FILE:FIELD=VALUE",
                        help="write VALUE into FIELD (a name, or a JSON pointer) of FILE; repeatable")
    parser.add_argument("--list", action="store_true", help="print every change, one a line")
    return parser.parse_args(argv)


def main(argv=None):
    arguments = parse_arguments(argv)
    try:
        overrides = [Override.parse(text) for text in arguments.set]
        changes = perturb_content(arguments.content, arguments.out, arguments.seed, arguments.spread, overrides)
    except UsageError as error:
        print(f"perturb_level.py: {error}", file=sys.stderr)
        return 2
    if arguments.list:
        for change in changes:
            print(change.line())
    return 0


if __name__ == "__main__":
    sys.exit(main())
