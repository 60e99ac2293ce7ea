"""The sweep's output folder: one result file per run, written as each run ends.

An interrupted sweep resumes from these files: a run whose stored parameters equal the job's is
not played again. The folder also keeps the sweep's arguments (sweep.json) so that a second
sweep with other arguments never mixes its runs into the first one's.
"""

import json
import os


class StoreError(Exception):
    pass


class RunStore:
    def __init__(self, out):
        self.out = out
        self.runs = os.path.join(out, "runs")

    def open(self, description):
        """Create the folder, or check that it holds the same sweep; return the stored results."""
        os.makedirs(self.runs, exist_ok=True)
        path = os.path.join(self.out, "sweep.json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                stored = json.load(f)
            if stored != description:
                changed = sorted(k for k in set(stored) | set(description) if stored.get(k) != description.get(k))
                raise StoreError(f"--out {self.out} holds another sweep (it differs in {', '.join(changed)}): "
                                 "give a new --out, or --restart to discard it")
        else:
            write_json(path, description)
        return self.load()

    def sessions(self):
        """[{"runs", "wallSeconds", "workers"}] of every session that played runs into this folder."""
        try:
            with open(os.path.join(self.out, "sessions.json"), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return []

    def add_session(self, runs, wall_seconds, workers):
        if runs:
            write_json(os.path.join(self.out, "sessions.json"),
                       self.sessions() + [{"runs": runs, "wallSeconds": round(wall_seconds, 3), "workers": workers}])

    def clear(self):
        for name in os.listdir(self.runs) if os.path.isdir(self.runs) else []:
            os.remove(os.path.join(self.runs, name))
        for name in ("sweep.json", "sessions.json"):
            if os.path.exists(os.path.join(self.out, name)):
                os.remove(os.path.join(self.out, name))

    def load(self):
        results = {}
        for name in sorted(os.listdir(self.runs)):
            if not name.endswith(".json"):
                continue
            try:
                with open(os.path.join(self.runs, name), encoding="utf-8") as f:
                    results[name[:-len(".json")]] = json.load(f)
            except (OSError, ValueError):
                pass  # a run cut off while its file was written is played again
        return results

    def save(self, run_id, result):
        write_json(os.path.join(self.runs, run_id + ".json"), result)


def write_json(path, value):
    """Atomically: an interrupted sweep leaves the old file or the new one."""
    temporary = path + ".partial"
    with open(temporary, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(temporary, path)
