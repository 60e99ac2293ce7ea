#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a number of seconds each, all in parallel.
#   fuzz/run.sh [seconds] [target ...]      (default: 60 seconds, every target)
# Each target starts from its seeds (fuzz/corpus/<name>) and the inputs kept earlier
# (build/fuzz/corpus/<name>), uses fuzz/dictionaries/<name>.dict, and writes any input that breaks
# it to build/fuzz/artifacts/<name>/ and goes on (fork mode), so one fault does not end the run.
# Copy such an input to fuzz/regressions/<name>/ so the test suite replays it.
set -euo pipefail

cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build/fuzz/fuzz_*; do [ -x "$exe" ] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

pids=()
for name in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  "build/fuzz/fuzz_$name" "$corpus" "fuzz/corpus/$name" \
    -dict="fuzz/dictionaries/$name.dict" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 > "build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  echo "fuzz: $name running for ${seconds}s (log: build/fuzz/$name.log)"
done

status=0
for i in "${!pids[@]}"; do
  name="${targets[$i]}"
  wait "${pids[$i]}" || true
  executions=$(grep -o '^#[0-9]*' "build/fuzz/$name.log" | tail -1 | tr -d '#')
  found=$(find "build/fuzz/artifacts/$name" -type f | wc -l)
  echo "fuzz: $name: ${executions:-0} executions, $found failing input(s) in build/fuzz/artifacts/$name"
  [ "$found" -eq 0 ] || status=1
done
exit $status
