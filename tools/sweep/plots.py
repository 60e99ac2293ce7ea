"""The sweep's plots, as PNG files: time to each quest, income curves, where runs stall, waits."""

import matplotlib

matplotlib.use("Agg")  # files only: no display is needed or wanted
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
import pandas as pd  # noqa: E402

import jobs  # noqa: E402
import summary  # noqa: E402
import table  # noqa: E402

DPI = 100


def _save(figure, path):
    figure.tight_layout()
    figure.savefig(path, dpi=DPI, metadata={"Software": None})
    plt.close(figure)


def quest_times(runs, path):
    """A box per quest (minutes from the start), in the order of the median."""
    columns = [c for c in runs.columns if table.event_kind(c) == "quest"]
    data = [(c[len("t_quest_"):], pd.to_numeric(runs[c], errors="coerce").dropna() / 60.0) for c in columns]
    data = sorted((d for d in data if not d[1].empty), key=lambda d: d[1].median())
    figure, axes = plt.subplots(figsize=(9, max(3.0, 0.32 * len(data) + 1.2)))
    if data:
        axes.boxplot([d[1].to_numpy() for d in data], vert=False, whis=(5, 95), showfliers=True,
                     flierprops={"markersize": 2})
        axes.set_yticks(range(1, len(data) + 1), [f"{name} ({len(v)})" for name, v in data], fontsize=8)
        axes.invert_yaxis()
    axes.set_xlabel("simulated minutes from a new game (whiskers p5-p95; runs reaching it)")
    axes.set_title("Time to each quest")
    axes.grid(axis="x", alpha=0.3)
    _save(figure, path)


def _band(axes, x, values, label):
    low, mid, high = (np.nanpercentile(values, q, axis=0) for q in summary.PERCENTILES)
    axes.plot(x, mid, label=f"{label} p50")
    axes.fill_between(x, low, high, alpha=0.2, label=f"{label} p5-p95")


def income_curves(runs, path):
    """Money earned per 300 s block; without that in the reports, quests completed over time."""
    figure, axes = plt.subplots(figsize=(9, 4.5))
    columns = sorted(c for c in runs.columns if c.startswith(table.INCOME_PREFIX))
    groups = list(runs.groupby("point", sort=True)) if runs["point"].nunique() <= 6 else [(0, runs)]
    labels = point_labels(runs) if len(groups) > 1 else {}
    quests = [c for c in runs.columns if table.event_kind(c) == "quest"]
    all_times = runs[quests].apply(pd.to_numeric, errors="coerce").to_numpy(dtype=float) / 60.0
    end = np.nanmax(all_times) if np.isfinite(all_times).any() else 1.0
    for point, group in groups:
        label = labels.get(point, "all runs")
        if columns:
            values = group[columns].apply(pd.to_numeric, errors="coerce").to_numpy(dtype=float)
            x = np.arange(1, len(columns) + 1) * 5.0
            _band(axes, x, values, label)
        else:
            times = group[quests].apply(pd.to_numeric, errors="coerce").to_numpy(dtype=float) / 60.0
            x = np.linspace(0, end, 120)
            counts = np.array([[np.sum(row <= t) for t in x] for row in times])
            _band(axes, x, counts, label)
    if columns:
        axes.set_xlabel("end of the 5-minute block (simulated minutes)")
        axes.set_ylabel("money earned in the block")
        axes.set_title("Income per block")
    else:
        axes.set_xlabel("simulated minutes")
        axes.set_ylabel("quests completed")
        axes.set_title("Progress over time (the reports carry no income per block)")
    axes.grid(alpha=0.3)
    axes.legend(fontsize=8)
    _save(figure, path)


def grid_values(runs):
    """{override field: [value per grid point]} for fields that vary between the grid points."""
    points = runs.drop_duplicates("point").sort_values("point")
    fields = {}
    for overrides in points["overrides"]:
        for item in filter(None, str(overrides).split(";")):
            place, _, value = item.partition("=")
            fields.setdefault(place, []).append(value)
    return {place: values for place, values in fields.items() if len(set(values)) > 1 and len(values) == len(points)}


def short_place(place):
    """`assets/stations/prices/spot_canning_machine.json:_value` -> `spot_canning_machine:_value`."""
    file, _, field = place.rpartition(":")
    return f"{file.rsplit('/', 1)[-1].removesuffix('.json')}:{field}"


def point_labels(runs):
    """{grid point: the values of the fields that vary over the grid}."""
    varied = grid_values(runs)
    points = sorted(runs["point"].unique())
    if not varied:
        return {point: "all runs" for point in points}
    return {point: ", ".join(f"{short_place(place)}={values[index]}" for place, values in varied.items())
            for index, point in enumerate(points)}


def stall_map(runs, path):
    """The stall rate of the runs that played, over the grid (a heat map for two varied fields,
    bars for one);
    without a grid, the runs that stopped at each quest."""
    stopped = runs["outcome"].isin(summary.STOPPED)
    varied = grid_values(runs)
    figure, axes = plt.subplots(figsize=(8, 4.5))
    if len(varied) >= 1:
        played = runs["outcome"].isin(summary.PLAYED)
        rates = (stopped.groupby(runs["point"]).sum() / played.groupby(runs["point"]).sum()).sort_index()
        names = list(varied)[:2]
        if len(names) == 2:
            x_values, y_values = (list(dict.fromkeys(varied[n])) for n in names)
            grid = np.full((len(y_values), len(x_values)), np.nan)
            for index, rate in enumerate(rates):
                grid[y_values.index(varied[names[1]][index]), x_values.index(varied[names[0]][index])] = rate
            image = axes.imshow(grid * 100.0, origin="lower", cmap="Reds", vmin=0, vmax=100, aspect="auto")
            axes.set_xticks(range(len(x_values)), x_values)
            axes.set_yticks(range(len(y_values)), y_values)
            axes.set_xlabel(short_place(names[0]))
            axes.set_ylabel(short_place(names[1]))
            for (row, column), rate in np.ndenumerate(grid):
                if not np.isnan(rate):
                    axes.text(column, row, f"{rate * 100:.0f}%", ha="center", va="center", fontsize=8)
            figure.colorbar(image, ax=axes, label="stall rate %")
        else:
            labels = varied[names[0]]
            axes.bar(range(len(labels)), rates.to_numpy() * 100.0)
            axes.set_xticks(range(len(labels)), labels)
            axes.set_xlabel(short_place(names[0]))
            axes.set_ylabel("stall rate %")
        axes.set_title("Stall rate over the grid")
    else:
        kinds = [jobs.STALLED, jobs.OUT_OF_FRAMES, jobs.REFUSED]
        stops = runs[runs["outcome"].isin(kinds)]
        kinds = [kind for kind in kinds if (stops["outcome"] == kind).any()]
        counts = stops.groupby(["where", "outcome"]).size().unstack(fill_value=0).reindex(columns=kinds, fill_value=0)
        counts = counts.loc[counts.sum(axis=1).sort_values(ascending=False, kind="stable").index]
        left = np.zeros(len(counts))
        for kind in kinds:
            axes.barh(range(len(counts)), counts[kind].to_numpy(), left=left, label=kind)
            left += counts[kind].to_numpy()
        axes.set_yticks(range(len(counts)), list(counts.index), fontsize=8)
        axes.invert_yaxis()
        axes.set_xlabel(f"runs (of {len(runs)})")
        axes.set_title("Where runs stop" if len(counts) else "Where runs stop: no run stopped")
        if len(counts):
            axes.legend(fontsize=8)
    _save(figure, path)


def longest_waits(runs, path):
    waits = pd.to_numeric(runs["longest_wait"], errors="coerce").dropna()
    figure, axes = plt.subplots(figsize=(8, 4))
    if not waits.empty:
        axes.hist(waits.to_numpy(), bins=30)
    axes.axvline(summary.WAIT_LIMIT, color="red", linestyle="--", label=f"{summary.WAIT_LIMIT:.0f} s")
    axes.set_xlabel("longest wait between two unlocks (simulated s)")
    axes.set_ylabel("runs")
    axes.set_title("Longest wait per run")
    axes.legend(fontsize=8)
    _save(figure, path)


PLOTS = [
    ("quest_times.png", "Time to each quest", quest_times),
    ("income.png", "Income curves", income_curves),
    ("stall_map.png", "Where runs stall", stall_map),
    ("longest_wait.png", "Longest wait between unlocks", longest_waits),
]


def draw_all(runs, folder):
    """Write every plot into folder; return [(file name, caption)]."""
    drawn = []
    for name, caption, draw in PLOTS:
        draw(runs, f"{folder}/{name}")
        drawn.append((name, caption))
    return drawn
