"""The summary a designer reads: outcomes, where runs stop, percentiles of time to each event.

Built from runs.csv alone (plus the timing, kept in a section of its own), as sections of text
and tables that render to Markdown (summary.md) and to HTML (index.html).
"""

import html
import math
from dataclasses import dataclass, field

import numpy as np
import pandas as pd

import jobs
import table

STOPPED = (jobs.STALLED, jobs.OUT_OF_FRAMES)
PLAYED = (jobs.FINISHED,) + STOPPED  # runs that played to an end of the runner's own
BROKEN = (jobs.CRASHED, jobs.TIMEOUT, jobs.FAILED)
PERCENTILES = (5, 50, 95)
LISTED_FAILURES = 20
WAIT_LIMIT = 180.0  # seconds between two unlocks that the level aims to stay under


@dataclass
class Section:
    title: str
    lines: list = field(default_factory=list)
    tables: list = field(default_factory=list)  # [pandas.DataFrame], shown after the lines


def clock(seconds):
    """m:ss of game time (h:mm:ss past an hour); '' for no value."""
    if seconds is None or (isinstance(seconds, float) and math.isnan(seconds)):
        return ""
    total = int(round(float(seconds)))
    hours, rest = divmod(total, 3600)
    minutes, secs = divmod(rest, 60)
    return f"{hours}:{minutes:02d}:{secs:02d}" if hours else f"{minutes}:{secs:02d}"


def percentiles(values):
    values = pd.to_numeric(values, errors="coerce").dropna()
    if values.empty:
        return [float("nan")] * len(PERCENTILES)
    return list(np.percentile(values.to_numpy(dtype=float), PERCENTILES))


def share(count, total):
    return f"{100.0 * count / total:.1f}%" if total else "-"


def outcome_section(runs):
    total = len(runs)
    counts = runs["outcome"].value_counts()
    order = [jobs.FINISHED, jobs.STALLED, jobs.OUT_OF_FRAMES, jobs.REFUSED, jobs.CRASHED, jobs.TIMEOUT, jobs.FAILED]
    rows = [{"outcome": o, "runs": int(counts.get(o, 0)), "share": share(counts.get(o, 0), total)} for o in order
            if counts.get(o, 0)]
    stopped = int(runs["outcome"].isin(STOPPED).sum())
    played = int(runs["outcome"].isin(PLAYED).sum())
    lines = [f"{total} runs, {played} played to the end of the chain, a stall or the frame budget; "
             f"stall rate {share(stopped, played)} of those ({stopped} stalled or out of frames)."]
    refused = int(counts.get(jobs.REFUSED, 0))
    if refused:
        lines.append(f"The content check refused {refused} tuned copies ({share(refused, total)}): "
                     "those runs never played.")
    return Section("Outcomes", lines, [pd.DataFrame(rows)])


def stops_section(runs):
    stopped = runs[runs["outcome"].isin(STOPPED + (jobs.REFUSED,))]
    if stopped.empty:
        return Section("Where runs stop", ["No run stalled, ran out of frames or was refused."])
    counts = stopped.groupby(["where", "outcome"]).size().unstack(fill_value=0)
    counts["runs"] = counts.sum(axis=1)
    counts = counts.sort_values(["runs"], ascending=False, kind="stable")
    counts["share of all runs"] = [share(n, len(runs)) for n in counts["runs"]]
    frame = counts.reset_index().rename(columns={"where": "quest"})
    return Section("Where runs stop", ["The quest running when the run stopped (for a refused copy: the quest "
                                       "the check named)."], [frame])


def failures_section(runs):
    bad = runs[runs["outcome"].isin(BROKEN)]
    if bad.empty:
        return Section("Runs that failed", ["None: no crash, timeout or other failure."])
    shown = bad.head(LISTED_FAILURES)[["run", "seed", "overrides", "outcome", "exit_code", "error"]]
    lines = ["Each with its seed and the first line of its stderr; the whole of it is in `runs/<run>.json`."]
    if len(bad) > LISTED_FAILURES:
        lines.append(f"{len(bad) - LISTED_FAILURES} more are in runs.csv.")
    return Section("Runs that failed", lines, [shown])


def refused_section(runs):
    refused = runs[runs["outcome"] == jobs.REFUSED]
    if refused.empty:
        return None
    rows = []
    for where, group in refused.groupby("where", sort=False):
        rows.append({"quest": where, "copies": len(group), "seeds": " ".join(map(str, group["seed"].head(8))),
                     "check's first problem (first seed)": group["error"].iloc[0]})
    frame = pd.DataFrame(rows).sort_values("copies", ascending=False, kind="stable")
    return Section("Copies the content check refused", ["Grouped by the quest the check named; "
                                                        "`perturb_level.py --seed N` rebuilds a copy."], [frame])


def event_table(runs, kind):
    columns = [c for c in runs.columns if table.event_kind(c) == kind]
    played = int(runs["outcome"].isin(PLAYED).sum())
    rows = []
    for column in columns:
        values = pd.to_numeric(runs[column], errors="coerce").dropna()
        p = percentiles(values)
        rows.append({kind: column[len(f"t_{kind}_"):], "reached": f"{len(values)}/{played}",
                     **{f"p{q}": clock(v) for q, v in zip(PERCENTILES, p)}, "_order": p[1]})
    frame = pd.DataFrame(rows)
    if frame.empty:
        return frame
    return frame.sort_values("_order", kind="stable").drop(columns="_order")


def events_section(runs):
    lines = ["Simulated time (m:ss) from the start of a new game, over the runs that reached it (of those "
             "that played); in the order of the median."]
    tables = [t for t in (event_table(runs, kind) for kind in table.EVENT_KINDS) if not t.empty]
    return Section("Time to each quest, unlock and level", lines, tables)


def wait_section(runs):
    waits = pd.to_numeric(runs["longest_wait"], errors="coerce")
    played = runs[waits.notna()]
    if played.empty:
        return Section("Longest wait between unlocks", ["No run reported one."])
    p = percentiles(waits)
    worst = played.loc[waits[waits.notna()].idxmax()]
    over = int((waits > WAIT_LIMIT).sum())
    finished = runs[runs["outcome"] == jobs.FINISHED]
    end = percentiles(finished["simulated_seconds"])
    lines = [f"Longest wait between two unlocks: p5 {p[0]:.0f} s, p50 {p[1]:.0f} s, p95 {p[2]:.0f} s; "
             f"the longest {float(worst['longest_wait']):.0f} s (run {worst['run']}, seed {worst['seed']}); "
             f"{over} of {len(played)} runs waited more than {WAIT_LIMIT:.0f} s.",
             f"Simulated time to the end of the chain, finished runs: p5 {clock(end[0])}, p50 {clock(end[1])}, "
             f"p95 {clock(end[2])}."]
    return Section("Longest wait and time to the end", lines)


def income_section(runs):
    columns = sorted(c for c in runs.columns if c.startswith(table.INCOME_PREFIX))
    if not columns:
        return Section("Income per block", ["The runner's report has no `incomeByBlock` yet."])
    rows = []
    for column in columns:
        values = pd.to_numeric(runs[column], errors="coerce").dropna()
        p = percentiles(values)
        rows.append({"block": int(column[len(table.INCOME_PREFIX):]), "runs": len(values),
                     **{f"p{q}": f"{v:.0f}" for q, v in zip(PERCENTILES, p)}})
    return Section("Income per block", ["Money earned in each block of 300 simulated seconds."], [pd.DataFrame(rows)])


def grid_section(runs):
    if runs["point"].nunique() < 2:
        return None
    rows = []
    for point, group in runs.groupby("point", sort=True):
        finished = group[group["outcome"] == jobs.FINISHED]
        rows.append({"point": point, "overrides": group["overrides"].iloc[0], "runs": len(group),
                     "finished": len(finished),
                     "stall rate": share(int(group["outcome"].isin(STOPPED).sum()),
                                         int(group["outcome"].isin(PLAYED).sum())),
                     "p50 end": clock(percentiles(finished["simulated_seconds"])[1]),
                     "p95 longest wait": f"{percentiles(group['longest_wait'])[2]:.0f} s"})
    return Section("Grid", ["One row per grid point."], [pd.DataFrame(rows)])


def timing_section(runs, timing, sessions):
    """Wall time and runs per minute over every session that played runs into the folder."""
    played = sum(session["runs"] for session in sessions)
    wall = sum(session["wallSeconds"] for session in sessions)
    places = sorted({session["workers"] for session in sessions})
    lines = []
    if played and wall > 0:
        lines.append(f"Wall time {wall:.0f} s for {played} runs on {', '.join(places)}"
                     f"{f' in {len(sessions)} sessions' if len(sessions) > 1 else ''}: "
                     f"{60.0 * played / wall:.1f} runs per minute.")
    played_runs = set(runs.loc[runs["outcome"].isin(PLAYED), "run"])
    walls = pd.to_numeric(timing.loc[timing["run"].isin(played_runs), "wall_seconds"], errors="coerce").dropna()
    if not walls.empty:
        lines.append(f"A run that played took p50 {walls.median():.1f} s, p95 {np.percentile(walls, 95):.1f} s of "
                     f"wall time (refused copies end at once).")
    factor = pd.to_numeric(timing["real_time_factor"], errors="coerce").dropna()
    if not factor.empty:
        lines.append(f"Real-time factor per run: p50 {factor.median():.0f}x.")
    lines.append("Wall times vary between machines and loads: they are kept out of runs.csv, in timing.csv.")
    return Section("Timing", lines)


def build(runs, description, timing=None, sessions=()):
    header = Section("Sweep", [f"{key}: {value}" for key, value in description.items()])
    sections = [header, outcome_section(runs), stops_section(runs), events_section(runs), wait_section(runs),
                income_section(runs), grid_section(runs), refused_section(runs), failures_section(runs)]
    if timing is not None:
        sections.append(timing_section(runs, timing, list(sessions)))
    return [s for s in sections if s is not None]


def markdown_table(frame):
    def cell(value):
        text = "" if value is None or (isinstance(value, float) and math.isnan(value)) else str(value)
        return text.replace("|", "\\|").replace("\n", " ")

    lines = ["| " + " | ".join(cell(c) for c in frame.columns) + " |",
             "|" + "|".join("---" for _ in frame.columns) + "|"]
    for row in frame.itertuples(index=False):
        lines.append("| " + " | ".join(cell(v) for v in row) + " |")
    return "\n".join(lines)


def to_markdown(sections, title="Balance sweep", level=1):
    parts = [f"{'#' * level} {title}"]
    for section in sections:
        parts.append(f"{'#' * (level + 1)} {section.title}")
        if section.lines:
            parts.append("\n".join(f"- {line}" if section.title == "Sweep" else line for line in section.lines))
        parts += [markdown_table(t) for t in section.tables]
    return "\n\n".join(parts) + "\n"


def to_html(sections, images, title="Balance sweep"):
    body = [f"<h1>{html.escape(title)}</h1>"]
    for image, caption in images:
        body.append(f'<figure><img src="{html.escape(image)}" alt="{html.escape(caption)}">'
                    f"<figcaption>{html.escape(caption)}</figcaption></figure>")
    for section in sections:
        body.append(f"<h2>{html.escape(section.title)}</h2>")
        body += [f"<p>{html.escape(line)}</p>" for line in section.lines]
        body += [t.to_html(index=False, na_rep="", border=0) for t in section.tables]
    style = ("body{font-family:sans-serif;max-width:70em;margin:2em auto}table{border-collapse:collapse;"
             "margin:1em 0}td,th{padding:2px 8px;border-bottom:1px solid #ccc;text-align:left}"
             "img{max-width:100%}figure{display:inline-block;width:48%;margin:0 1% 1em 0}")
    return (f"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{html.escape(title)}</title>"
            f"<style>{style}</style></head><body>\n" + "\n".join(body) + "\n</body></html>\n")
