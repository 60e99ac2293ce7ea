#!/usr/bin/python3
"""Refresh the figures of docs/balance-sweep.md: one command, after the level or the runner changed.

    /usr/bin/python3 tools/sweep/balance_docs.py [--workers 6] [--seeds 200] [--spread 0.25]

Sweeps the shipped level (into build/sweep-docs: an interrupted refresh resumes; a changed level
or runner starts afresh), then rewrites the part of docs/balance-sweep.md between its two
markers and the plots under docs/images/sweep/. Other sweep options pass through.
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sweep  # noqa: E402

REPOSITORY = sweep.REPOSITORY
DOC = os.path.join(REPOSITORY, "docs", "balance-sweep.md")
IMAGES = os.path.join(REPOSITORY, "docs", "images", "sweep")
BEGIN, END = "<!-- sweep results: begin -->", "<!-- sweep results: end -->"
SHOWN_PLOTS = ["quest_times.png", "income.png", "stall_map.png"]


def results_text(command, sections):
    import summary

    text = summary.to_markdown(sections, title="Latest sweep of the shipped level", level=2)
    text = text.replace(REPOSITORY + os.sep, "")
    images = "\n\n".join(f"![{name[:-4].replace('_', ' ')}](images/sweep/{name})" for name in SHOWN_PLOTS)
    return (f"{BEGIN}\n\nRefreshed with `{command}`.\n\n"
            f"{images}\n\n{text}\n{END}")


def replace_results(document, results):
    if BEGIN in document and END in document:
        head, rest = document.split(BEGIN, 1)
        return head + results + rest.split(END, 1)[1]
    return document.rstrip("\n") + "\n\n" + results + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--workers", default="6", help="local workers (default 6: the machine is shared)")
    parser.add_argument("--seeds", default="200")
    parser.add_argument("--spread", default="0.25")
    known, passed = parser.parse_known_args(argv)
    out = os.path.join(REPOSITORY, "build", "sweep-docs")
    arguments = ["--seeds", known.seeds, "--spread", known.spread, "--workers", known.workers, "--out", out, *passed]
    sweep_arguments = sweep.parse_arguments(arguments)
    try:
        description = sweep.describe(sweep_arguments, sweep.build_jobs(sweep_arguments))
        stored = sweep.store.RunStore(out)
        stored.open(description)
    except sweep.store.StoreError:
        arguments.append("--restart")  # the level or the runner changed: the old runs say nothing
    except (sweep.OptionError, OSError) as error:
        print(f"balance_docs: {error}", file=sys.stderr)
        return 2
    outcome = sweep.run(arguments)
    if outcome.code != 0:
        return outcome.code
    os.makedirs(IMAGES, exist_ok=True)
    for name in SHOWN_PLOTS:
        shutil.copyfile(os.path.join(out, name), os.path.join(IMAGES, name))
    command = "/usr/bin/python3 tools/sweep/balance_docs.py " + " ".join(
        a.replace(REPOSITORY + os.sep, "") for a in (argv if argv is not None else sys.argv[1:]))
    with open(DOC, encoding="utf-8") as f:
        document = f.read()
    with open(DOC, "w", encoding="utf-8") as f:
        f.write(replace_results(document, results_text(command.strip(), outcome.sections)))
    print(f"balance_docs: {os.path.relpath(DOC, REPOSITORY)} and {os.path.relpath(IMAGES, REPOSITORY)}/ refreshed",
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
