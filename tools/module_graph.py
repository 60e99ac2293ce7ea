#!/usr/bin/env python3
"""The module graph of engine/ and game/, read from their CMakeLists.txt.

Prints the tables that docs/architecture.md shows between its module-graph markers, or, with
--check FILE, says whether FILE still shows them (exit 1 and the difference when it does not).
The "Why" column is the comment on the module's line, or the comment lines right above it.
"""
import argparse
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- module-graph:begin (tools/module_graph.py writes this block) -->"
END = "<!-- module-graph:end -->"
LINE = re.compile(r"^seaside_(engine|game)_module\(([^)]*)\)\s*(?:#\s*(.*))?$")


def modules(cmake_file):
    rows, comments = [], []
    for raw in cmake_file.read_text().splitlines():
        line = raw.strip()
        match = LINE.match(line)
        if not match:
            if line.startswith("#") and not line.startswith("# ---"):
                comments.append(line.lstrip("#").strip())
            else:
                comments = []
            continue
        words = match.group(2).split()
        name, folders, depends, key = words[0], [], [], None
        for word in words[1:]:
            if word in ("FOLDERS", "DEPENDS"):
                key = word
            elif key == "FOLDERS":
                folders.append(word)
            elif key == "DEPENDS":
                depends.append(word)
        why = match.group(3) or " ".join(comments)
        rows.append((name, folders or [name], depends, why.strip()))
        comments = []
    return rows


def table(title, top, rows):
    out = [f"**{title}** ({top}/CMakeLists.txt)", "", "| Module | Folders | Builds on | Why |", "|---|---|---|---|"]
    for name, folders, depends, why in rows:
        out.append(f"| {name} | {', '.join(f + '/' for f in folders)} | {', '.join(depends) or '—'} | {why} |")
    return out


def block():
    lines = [BEGIN]
    lines += table("Engine", "engine", modules(ROOT / "engine" / "CMakeLists.txt"))
    lines.append("")
    lines += table("Game", "game", modules(ROOT / "game" / "CMakeLists.txt"))
    lines.append(END)
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", metavar="FILE", help="the document that must show the current graph")
    args = parser.parse_args()
    wanted = block()
    if not args.check:
        print(wanted)
        return 0
    text = pathlib.Path(args.check).read_text()
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < 0:
        print(f"{args.check}: no module-graph block (between '{BEGIN}' and '{END}')", file=sys.stderr)
        return 1
    shown = text[start:end + len(END)]
    if shown == wanted:
        return 0
    print(f"{args.check}: the module graph differs from the CMake files; run tools/module_graph.py and paste its output:",
          file=sys.stderr)
    sys.stderr.writelines(difflib.unified_diff(shown.splitlines(True), wanted.splitlines(True), "shown", "CMake"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
