#!/usr/bin/env bash
# Builds the program (Release), lays out the program folder program/ with the
# sample campaign (each sample file is added once; the list of what was added
# is kept in program/Sample files added.txt) and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=OFF \
      -DORVANE_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target orvane orvane_sample
mkdir -p program
cp build-release/orvane program/orvane
build-release/orvane_sample program
[ "${1:-}" = "--no-run" ] && exit 0
exec program/orvane
