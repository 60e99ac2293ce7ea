"""runs.csv: one row per run, built only from what the runs reported (never the wall clock).

The same sweep arguments over the same content and runner give the same file: rows are in job
order, and the columns that depend on what the runs met (quests, stations, fish kinds, ...) are
ordered by name or by when the runs met them, never by when a run ended. What depends on the
machine and its load (wall time, real-time factor, heap allocations per frame, which background
saves make vary) goes to timing.csv instead.
"""

import math
import re

import pandas as pd

# Report members copied as they are: (column, report key).
REPORT_COLUMNS = [
    ("quests_completed", "questsCompleted"),
    ("quest_count", "questCount"),
    ("frames", "frames"),
    ("simulated_seconds", "simulatedSeconds"),
    ("longest_wait", "longestWaitBetweenUnlocks"),
    ("money_earned", "moneyEarned"),
    ("money_spent", "moneySpent"),
    ("customers_served", "customersServed"),
    ("money_paid_by_customers", "moneyPaidByCustomers"),
    ("items_shelved", "itemsShelved"),
    ("items_sold", "itemsSold"),
]

# Report members that count by name: (column prefix, report key).
COUNT_COLUMNS = [
    ("upgrades", "upgradesBought"),
    ("made", "productsMade"),
    ("fish", "fishCaught"),
    ("delivered", "assistantDeliveries"),
]

EVENT_KINDS = ("quest", "unlock", "level")  # timeline events: column t_<kind>_<name>, seconds
INCOME_PREFIX = "income_block_"


def column_name(text):
    return re.sub(r"[^A-Za-z0-9_]+", "_", str(text)).strip("_")


def rounded(value):
    if isinstance(value, float):
        return round(value, 3) if math.isfinite(value) else None
    return value


def first_line(text):
    for line in (text or "").splitlines():
        if line.strip():
            return line.strip()
    return ""


def event_column(kind, name):
    name = str(name)
    if kind == "level" and name.startswith("level "):
        name = name[len("level "):]
    return f"t_{kind}_{column_name(name)}"


def event_kind(column):
    """The timeline kind of a t_<kind>_<name> column, or None."""
    for kind in EVENT_KINDS:
        if column.startswith(f"t_{kind}_"):
            return kind
    return None


def row_for(job, result):
    report = result.get("report") or {}
    row = {
        "run": job.run_id,
        "point": job.point,
        "seed": job.seed,
        "overrides": ";".join(job.overrides),
        "spread": job.spread,
        "style": job.style,
        "frame_budget": job.frames or "",
        "outcome": result["outcome"],
        "where": result.get("where", ""),
        "exit_code": "" if result.get("exitCode") is None else result["exitCode"],
        "tuning_changes": len(result.get("tuning", [])),
    }
    for column, key in REPORT_COLUMNS:
        row[column] = rounded(report.get(key))
    for prefix, key in COUNT_COLUMNS:
        for name, count in (report.get(key) or {}).items():
            row[f"{prefix}_{column_name(name)}"] = count
    for index, money in enumerate(report.get("incomeByBlock") or []):
        row[f"{INCOME_PREFIX}{index + 1:02d}"] = money
    for event in report.get("timeline") or []:
        if event.get("kind") in EVENT_KINDS:
            column = event_column(event["kind"], event["name"])
            row.setdefault(column, rounded(event["time"]))  # the first time it happened
    row["error"] = "" if result["outcome"] == "finished" else first_line(result.get("stderr"))
    return row


def ordered_columns(rows):
    """Fixed columns, counts by name, income blocks in order, events by their earliest time."""
    fixed = ["run", "point", "seed", "overrides", "spread", "style", "frame_budget", "outcome", "where",
             "exit_code", "tuning_changes"] + [column for column, _ in REPORT_COLUMNS]
    seen = {column for row in rows for column in row}
    counts = sorted(c for c in seen if any(c.startswith(p + "_") for p, _ in COUNT_COLUMNS))
    income = sorted(c for c in seen if c.startswith(INCOME_PREFIX))
    earliest = {}
    for row in rows:
        for column, value in row.items():
            if event_kind(column) and value is not None:
                earliest[column] = min(earliest.get(column, value), value)
    events = sorted(earliest, key=lambda c: (earliest[c], EVENT_KINDS.index(event_kind(c)), c))
    return fixed + counts + income + events + ["error"]


def runs_frame(jobs_and_results):
    rows = [row_for(job, result) for job, result in jobs_and_results]
    return pd.DataFrame(rows, columns=ordered_columns(rows))


def timing_frame(jobs_and_results):
    rows = []
    for job, result in jobs_and_results:
        report = result.get("report") or {}
        rows.append({"run": job.run_id, "wall_seconds": round(result.get("wallSeconds", 0.0), 3),
                     "real_time_factor": rounded(report.get("realTimeFactor")),
                     "allocations_per_frame": rounded(report.get("allocationsPerFrame"))})
    return pd.DataFrame(rows, columns=["run", "wall_seconds", "real_time_factor", "allocations_per_frame"])


def write_csv(frame, path):
    frame.to_csv(path, index=False, float_format="%.6g", lineterminator="\n")
