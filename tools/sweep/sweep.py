#!/usr/bin/python3
"""Balance sweep: many seeded autopilot runs over tuned copies of the level, and their report.

    sweep.py --seeds 200 --spread 0.25 --out build/sweep
    sweep.py --seeds 1-20 --grid assets/stations/prices/spot_canning_machine.json:_value=200,300,400

Each run is one `seaside --autopilot --report` process on its own data folder, playing a copy of
the content whose tuning numbers are multiplied by factors seeded by the run's seed
(tools/perturb_level.py), with the fixed --set overrides and one point of the --grid. The runs go
to a Dask LocalCluster on this machine, or to an existing cluster (--scheduler). The output
folder gets runs.csv (a row per run; the same arguments give the same file), timing.csv (wall
times), summary.md, plots and index.html, and runs/<run>.json per run, from which an interrupted
sweep resumes. Exit codes: 0 the sweep is written (whatever the runs did); 2 bad options; 130
interrupted (run it again to resume).
"""

import argparse
import hashlib
import itertools
import os
import subprocess
import sys
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cluster  # noqa: E402
import jobs  # noqa: E402
import perturb_level  # noqa: E402  (jobs puts tools/ on the path)
import store  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_EXECUTABLE = os.path.join(REPOSITORY, "build", "default", "apps", "seaside", "seaside")
DEFAULT_CONTENT = os.path.join(REPOSITORY, "content")


class OptionError(Exception):
    pass


def parse_seeds(text):
    """`N` is seeds 1..N; otherwise a comma list of seeds and ranges `A-B`."""
    text = text.strip()
    try:
        if text.isdigit():
            count = int(text)
            if count < 1:
                raise OptionError("--seeds: expected at least one seed")
            return list(range(1, count + 1))
        seeds = []
        for part in filter(None, (p.strip() for p in text.split(","))):
            first, dash, last = part.partition("-")
            seeds += list(range(int(first), int(last) + 1)) if dash and first else [int(part)]
    except ValueError:
        raise OptionError(f"--seeds {text!r}: expected a count (200), a list (3,7,42) or ranges (1-50)")
    if not seeds or len(set(seeds)) != len(seeds):
        raise OptionError(f"--seeds {text!r}: expected seeds that differ")
    return seeds


def parse_grid(texts):
    """[[override text per value] per --grid] -> the grid points: tuples of override texts."""
    axes = []
    for text in texts:
        place, eq, values = text.partition("=")
        if not eq or ":" not in place or not values:
            raise OptionError(f"--grid {text!r}: expected FILE:FIELD=V1,V2,...")
        axis = [f"{place}={value.strip()}" for value in values.split(",")]
        for item in axis:
            perturb_level.Override.parse(item)
        axes.append(axis)
    return [tuple(point) for point in itertools.product(*axes)] if axes else [()]


def file_digest(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()[:16]


def folder_digest(folder):
    digest = hashlib.sha256()
    for relative, full in perturb_level.content_files(folder):
        digest.update(relative.encode() + b"\0" + file_digest(full).encode())
    return digest.hexdigest()[:16]


def runner_knows(executable, option):
    try:
        completed = subprocess.run([executable, "--help"], capture_output=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return option in completed.stdout.decode("utf-8", "replace")


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="sweep", description=__doc__.split("\n\n")[0],
                                     epilog=__doc__.split("\n\n", 1)[1],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", default="20", help="a count N (seeds 1..N), or a list 3,7,42 and ranges 1-50 (default 20)")
    parser.add_argument("--spread", type=float, default=0.0,
                        help="multiply each tuning number by a factor in [1 - S, 1 + S] seeded by the run's seed (default 0)")
    parser.add_argument("--set", action="append", default=[], metavar="FILE:FIELD=VALUE",
                        help="a fixed override for every run (repeatable; see tools/perturb_level.py)")
    parser.add_argument("--grid", action="append", default=[], metavar="FILE:FIELD=V1,V2,...",
                        help="play every seed at each value; several --grid make their product")
    parser.add_argument("--frames", type=int, default=0, help="frame budget per run (default: the runner's, 90 simulated minutes)")
    parser.add_argument("--style", choices=["plain", "greedy"], default="plain",
                        help="autopilot style: plain, or greedy (buys every upgrade it can afford)")
    parser.add_argument("--stall-seconds", type=float, default=0.0, help="passed to the runner (default: its own)")
    parser.add_argument("--timeout", type=float, default=600.0, help="wall seconds before a run counts as hung (default 600)")
    parser.add_argument("--out", default=os.path.join(REPOSITORY, "build", "sweep"), help="output folder (default build/sweep)")
    parser.add_argument("--content", default=DEFAULT_CONTENT, help="content folder (default the repository's content/)")
    parser.add_argument("--executable", default=DEFAULT_EXECUTABLE, help="the seaside runner (default build/default/...)")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1,
                        help="runs at once on the local cluster (default: all cores)")
    parser.add_argument("--scheduler", default="", metavar="tcp://HOST:PORT",
                        help="use this Dask scheduler's workers instead of a local cluster")
    parser.add_argument("--ship", action="store_true",
                        help="send the runner and the content to the workers (else they must see the same paths)")
    parser.add_argument("--restart", action="store_true", help="discard the runs stored in --out first")
    return parser.parse_args(argv)


def build_jobs(arguments):
    seeds = parse_seeds(arguments.seeds)
    for text in arguments.set:
        perturb_level.Override.parse(text)
    if not 0 <= arguments.spread < 1:
        raise OptionError(f"--spread {arguments.spread}: expected a number from 0 to below 1")
    if arguments.frames < 0 or arguments.timeout <= 0 or arguments.workers < 1:
        raise OptionError("--frames, --timeout and --workers: expected positive numbers")
    points = parse_grid(arguments.grid)
    todo = []
    for point, grid_overrides in enumerate(points):
        for seed in seeds:
            run_id = f"s{seed}" if len(points) == 1 else f"p{point}-s{seed}"
            todo.append(jobs.Job(run_id, seed, point, tuple(arguments.set) + grid_overrides, arguments.spread,
                                 arguments.frames, arguments.style, arguments.stall_seconds, arguments.timeout))
    return todo


def describe(arguments, todo):
    """What the runs depend on; an output folder holds the runs of one description only."""
    return {
        "content": os.path.abspath(arguments.content),
        "contentDigest": folder_digest(arguments.content),
        "executable": os.path.abspath(arguments.executable),
        "executableDigest": file_digest(arguments.executable),
        "seeds": arguments.seeds,
        "spread": arguments.spread,
        "set": arguments.set,
        "grid": arguments.grid,
        "frames": arguments.frames or "the runner's budget",
        "style": arguments.style,
        "stallSeconds": arguments.stall_seconds or "the runner's",
        "runs": len(todo),
    }


def check_inputs(arguments):
    if not os.path.isfile(arguments.executable) or not os.access(arguments.executable, os.X_OK):
        raise OptionError(f"--executable {arguments.executable}: not an executable file (build it: cmake --build --preset default)")
    if not os.path.isfile(os.path.join(arguments.content, "build.json")):
        raise OptionError(f"--content {arguments.content}: not a content folder (no build.json)")
    for text in arguments.set + [g.partition("=")[0] + "=0" for g in arguments.grid]:
        file = perturb_level.Override.parse(text).file
        if not os.path.isfile(os.path.join(arguments.content, file)):
            raise OptionError(f"--set {file}: there is no such file in {arguments.content}")
    if arguments.style == "greedy" and not runner_knows(arguments.executable, "--greedy"):
        raise OptionError(f"--style greedy: {arguments.executable} has no --greedy option")


def write_outputs(out, description, todo, results, sessions):
    import pandas as pd  # pandas and matplotlib load only once there is a report to write

    import plots
    import summary
    import table

    pairs = [(job, results[job.run_id]) for job in todo if job.run_id in results]
    csv_path = os.path.join(out, "runs.csv")
    table.write_csv(table.runs_frame(pairs), csv_path)
    timing = table.timing_frame(pairs)
    table.write_csv(timing, os.path.join(out, "timing.csv"))
    # The report reads runs.csv back, so that it shows exactly what the file holds.
    text_columns = ("run", "overrides", "style", "frame_budget", "outcome", "where", "exit_code", "error")
    runs = pd.read_csv(csv_path, dtype={column: str for column in text_columns})
    for column in text_columns:
        runs[column] = runs[column].fillna("")
    shown = {k: v for k, v in description.items() if not k.endswith("Digest")}
    sections = summary.build(runs, shown, timing, sessions)
    with open(os.path.join(out, "summary.md"), "w", encoding="utf-8") as f:
        f.write(summary.to_markdown(sections))
    images = plots.draw_all(runs, out)
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(summary.to_html(sections, images))
    return runs, sections, images


@dataclass
class Outcome:
    code: int
    sections: list = field(default_factory=list)
    images: list = field(default_factory=list)
    sessions: list = field(default_factory=list)


def run(argv=None):
    """The whole sweep; its exit code and, once written, the report's sections and plots."""
    arguments = parse_arguments(argv)
    try:
        todo = build_jobs(arguments)
        check_inputs(arguments)
        description = describe(arguments, todo)
        runs_store = store.RunStore(arguments.out)
        if arguments.restart:
            runs_store.clear()
        stored = runs_store.open(description)
    except (OptionError, perturb_level.UsageError, store.StoreError, OSError) as error:
        print(f"sweep: {error}", file=sys.stderr)
        return Outcome(2)

    results = dict(stored)
    left = [job for job in todo if results.get(job.run_id, {}).get("parameters") != job.parameters()]
    if len(left) < len(todo):
        print(f"sweep: {len(todo) - len(left)} of {len(todo)} runs already in {arguments.out}", file=sys.stderr)
    tools = jobs.Tools(os.path.abspath(arguments.executable), os.path.abspath(arguments.content))
    workers = f"the cluster at {arguments.scheduler}" if arguments.scheduler else f"{arguments.workers} local workers"

    played = []

    def keep(job, result):
        results[job.run_id] = result
        runs_store.save(job.run_id, result)
        played.append(job.run_id)

    started = time.monotonic()
    try:
        cluster.execute(left, tools, keep, arguments.workers, arguments.scheduler or None, arguments.ship)
    except KeyboardInterrupt:
        runs_store.add_session(len(played), time.monotonic() - started, workers)
        print(f"\nsweep: interrupted; {len(results)} runs are stored in {arguments.out}: "
              "the same command resumes", file=sys.stderr)
        return Outcome(130)
    runs_store.add_session(len(played), time.monotonic() - started, workers)
    _runs, sections, images = write_outputs(arguments.out, description, todo, results, runs_store.sessions())
    print(f"sweep: {len(todo)} runs in {arguments.out} (runs.csv, summary.md, index.html)", file=sys.stderr)
    return Outcome(0, sections, images, runs_store.sessions())


def main(argv=None):
    return run(argv).code

if __name__ == "__main__":
    sys.exit(main())
