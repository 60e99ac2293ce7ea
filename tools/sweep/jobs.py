"""One run of a sweep: tune a copy of the content, play it with the autopilot, classify the end.

A job is plain data (Job) so that it pickles to any Dask worker; run_job returns plain data
(a result dict) that the driver stores as the run's result.json.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import asdict, dataclass, field

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import perturb_level  # noqa: E402  (tools/ is not a package)

STDERR_KEPT = 4000  # characters of a failed run's stderr kept in its result

# How a run ended. "finished" is the only success; every other outcome is counted and listed.
FINISHED, STALLED, OUT_OF_FRAMES = "finished", "stalled", "out_of_frames"
REFUSED, CRASHED, TIMEOUT, FAILED = "content_refused", "crashed", "timeout", "failed"


@dataclass(frozen=True)
class Job:
    run_id: str
    seed: int
    point: int  # index of the grid point (0 without a grid)
    overrides: tuple = ()  # ("FILE:FIELD=VALUE", ...): the fixed ones, then the grid point's
    spread: float = 0.0
    frames: int = 0  # 0: the runner's own budget
    style: str = "plain"
    stall_seconds: float = 0.0  # 0: the runner's own
    timeout: float = 600.0

    def parameters(self):
        """What decides the run's outcome: a stored result is reused only when these match."""
        return {k: (list(v) if isinstance(v, tuple) else v) for k, v in asdict(self).items() if k != "timeout"}


@dataclass(frozen=True)
class Tools:
    """Where a worker finds the runner and the content (shared paths, or unpacked from a bundle)."""

    executable: str
    content: str
    scratch: str = field(default_factory=tempfile.gettempdir)


def command_for(job, tools, content, data_dir, report):
    command = [tools.executable, "--autopilot", "--report", report, "--data-dir", data_dir,
               "--seed", str(job.seed), "--content", content]
    if job.frames:
        command += ["--frames", str(job.frames)]
    if job.stall_seconds:
        command += ["--stall-seconds", f"{job.stall_seconds:g}"]
    if job.style == "greedy":
        command.append("--greedy")
    return command


def tuned_content(job, tools, workdir):
    """The content folder the run plays: the original, or a tuned copy with the tuning list."""
    if job.spread <= 0 and not job.overrides:
        return tools.content, []
    overrides = [perturb_level.Override.parse(text) for text in job.overrides]
    copy = os.path.join(workdir, "content")
    changes = perturb_level.perturb_content(tools.content, copy, job.seed, job.spread, overrides)
    return copy, [change.line() for change in changes]


def first_match(pattern, text):
    match = re.search(pattern, text)
    return match.group(1) if match else ""


def classify(returncode, stderr, report):
    """(outcome, where) from the runner's exit, its last words and its report."""
    quest = (report or {}).get("currentQuest") or ""
    if returncode == 0:
        return FINISHED, ""
    if returncode == 1 and "the autopilot stalled" in stderr:
        return STALLED, quest or first_match(r'quest "([^"]+)"', stderr)
    if returncode == 1 and "ran out of frames" in stderr:
        return OUT_OF_FRAMES, quest or first_match(r'quest "([^"]+)"', stderr)
    if returncode == 3:
        return REFUSED, first_match(r'quest "([^"]+)"', stderr) or first_match(r"^(\S+?):", stderr)
    if returncode < 0:
        return CRASHED, quest
    return FAILED, quest


def signal_name(returncode):
    try:
        return signal.Signals(-returncode).name
    except ValueError:
        return f"signal {-returncode}"


def new_result(job, stderr=""):
    """A result that says the job failed until the run says otherwise."""
    return {"parameters": job.parameters(), "outcome": FAILED, "where": "", "exitCode": None,
            "stderr": _tail(stderr), "report": None, "tuning": [], "wallSeconds": 0.0}


def run_job(job, tools):
    """Play one job; never raises for a bad run: every end is a result."""
    workdir = tempfile.mkdtemp(prefix=f"sweep-{job.run_id}-", dir=tools.scratch)
    result = new_result(job)
    try:
        try:
            content, result["tuning"] = tuned_content(job, tools, workdir)
        except (perturb_level.UsageError, OSError) as error:
            result["stderr"] = f"tuning the content failed: {error}"
            return result
        data_dir = os.path.join(workdir, "data")
        report_path = os.path.join(workdir, "report.json")
        os.makedirs(data_dir)
        command = command_for(job, tools, content, data_dir, report_path)
        started = time.monotonic()
        try:
            completed = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                       timeout=job.timeout, cwd=workdir)
            stderr = completed.stderr.decode("utf-8", "replace")
            returncode = completed.returncode
        except subprocess.TimeoutExpired as expired:
            stderr = (expired.stderr or b"").decode("utf-8", "replace")
            result.update(outcome=TIMEOUT, stderr=_tail(stderr + f"\nno end after {job.timeout:g} s (wall)"))
            return result
        except OSError as error:
            result["stderr"] = f"could not start {tools.executable}: {error}"
            return result
        finally:
            result["wallSeconds"] = time.monotonic() - started
        result["report"] = _read_report(report_path)
        result["exitCode"] = returncode
        result["outcome"], result["where"] = classify(returncode, stderr, result["report"])
        if returncode < 0:
            stderr += f"\nkilled by {signal_name(returncode)}"
        if result["outcome"] != FINISHED:
            result["stderr"] = _tail(stderr)
        return result
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def _read_report(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def _tail(text):
    text = text.strip()
    return text if len(text) <= STDERR_KEPT else "..." + text[-STDERR_KEPT:]

