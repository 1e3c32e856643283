#!/usr/bin/env bash
# Builds the program (release), lays out the program folder program/ with the
# sample campaign (each sample file is added once; the list of what was added
# is kept in program/Sample files added.txt) and opens it.
# Usage: run.sh [--no-run] [folder]   (--no-run: lay out only; folder: another
# program folder than program/)
set -euo pipefail
cd "$(dirname "$0")/.."
run=1
if [ "${1:-}" = "--no-run" ]; then run=0; shift; fi
folder="${1:-program}"
bash scripts/deps.sh
bash scripts/build-release.sh orvane orvane_sample
mkdir -p "$folder"
cp build-release/orvane "$folder/orvane"
build-release/orvane_sample "$folder"
[ "$run" -eq 1 ] || exit 0
exec "$folder/orvane"
