"""Runs jobs on Dask: a LocalCluster of this machine, or an existing cluster's scheduler.

On an existing cluster the workers need the runner and the content. Either they see the same
paths (a shared folder: the default), or `ship=True` packs the executable and the content into
one archive that is sent to every worker once and unpacked into its temporary folder.
"""

import hashlib
import io
import os
import shutil
import sys
import tarfile
import tempfile
import time
import traceback

import jobs

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def pack_bundle(executable, content):
    """(digest, bytes) of a gzip archive holding `seaside` and `content/`."""
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w:gz") as archive:
        archive.add(executable, arcname="seaside")
        archive.add(content, arcname="content")
    data = buffer.getvalue()
    return hashlib.sha256(data).hexdigest()[:16], data


def unpacked_tools(digest, data):
    """Where this worker unpacked the bundle (once per worker: later jobs find it there)."""
    place = os.path.join(tempfile.gettempdir(), f"seaside-sweep-bundle-{digest}")
    if not os.path.isdir(place):
        staging = tempfile.mkdtemp(prefix=f"seaside-sweep-bundle-{digest}-", dir=tempfile.gettempdir())
        with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as archive:
            archive.extractall(staging)
        try:
            os.rename(staging, place)
        except OSError:  # another worker on this machine unpacked it first
            shutil.rmtree(staging, ignore_errors=True)
    return jobs.Tools(os.path.join(place, "seaside"), os.path.join(place, "content"))


def run_shipped(job, digest, data):
    return jobs.run_job(job, unpacked_tools(digest, data))


STOPPED = (jobs.STALLED, jobs.OUT_OF_FRAMES, jobs.REFUSED)


class Progress:
    """One line: runs done (finished, stopped, failed) and the time left, rewritten in place on a
    terminal, else printed every 10 s."""

    def __init__(self, total, stream=sys.stderr):
        self.total, self.done = total, 0
        self.counts = {"finished": 0, "stopped": 0, "failed": 0}
        self.stream = stream
        self.started = time.monotonic()
        self.last_line = 0.0
        self.tty = stream.isatty()

    def add(self, outcome):
        self.done += 1
        kind = "finished" if outcome == jobs.FINISHED else "stopped" if outcome in STOPPED else "failed"
        self.counts[kind] += 1
        now = time.monotonic()
        if self.tty or now - self.last_line >= 10 or self.done == self.total:
            self.last_line = now
            self.stream.write(("\r" if self.tty else "") + self.line(now) + ("" if self.tty else "\n"))
            self.stream.flush()

    def line(self, now):
        width = 30
        filled = width * self.done // max(self.total, 1)
        left = (now - self.started) / self.done * (self.total - self.done) if self.done else 0
        minutes, seconds = divmod(int(left + 0.5), 60)
        counts = ", ".join(f"{count} {kind}" for kind, count in self.counts.items())
        return (f"sweep: [{'#' * filled}{'-' * (width - filled)}] {self.done}/{self.total} done ({counts}), "
                f"{minutes}:{seconds:02d} left")

    def close(self):
        if self.tty and self.done:
            self.stream.write("\n")


def make_client(scheduler, workers):
    from distributed import Client, LocalCluster

    if scheduler:
        client = Client(scheduler)
        # The job code travels with the sweep, so the workers need no copy of this repository.
        client.upload_file(os.path.join(TOOLS_DIR, "perturb_level.py"))
        client.upload_file(os.path.join(TOOLS_DIR, "sweep", "jobs.py"))
        client.upload_file(os.path.join(TOOLS_DIR, "sweep", "cluster.py"))
        return client, None
    # Threads are enough: each job waits on its own runner process.
    cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=False,
                           dashboard_address=None)
    return Client(cluster), cluster


def execute(todo, tools, on_result, workers, scheduler=None, ship=False):
    """Run every job; call on_result(job, result) as each ends, in the order they end."""
    if not todo:
        return
    import logging
    logging.getLogger("distributed").setLevel(logging.ERROR)
    from distributed import as_completed

    client, cluster = make_client(scheduler, workers)
    progress = Progress(len(todo))
    futures = {}
    try:
        if ship:
            digest, data = pack_bundle(tools.executable, tools.content)
            [bundle] = client.scatter([data], broadcast=True)
            for job in todo:
                futures[client.submit(run_shipped, job, digest, bundle, pure=False, key=f"run-{job.run_id}-{digest}")] = job
        else:
            for job in todo:
                futures[client.submit(jobs.run_job, job, tools, pure=False, key=f"run-{job.run_id}")] = job
        for future in as_completed(futures):
            job = futures[future]
            try:
                result = future.result()
            except Exception:  # the worker died or the task raised: still a result of this run
                result = jobs.new_result(job, traceback.format_exc())
            on_result(job, result)
            progress.add(result["outcome"])
    finally:
        progress.close()
        for future in futures:
            future.cancel()
        client.close()
        if cluster is not None:
            cluster.close()
