#!/usr/bin/env bash
# Builds the benchmarks (release, the build the program is run from) and runs
# every one of them; the arguments go to each benchmark
# (--benchmark_min_time=0 runs each case once, the shortest setting).
# Stops at the first benchmark that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build-release.sh
for b in build-release/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
