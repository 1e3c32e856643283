#!/usr/bin/env bash
# Builds the release build that the run, bench and test commands share
# (build-release/: clang at -O2, precompiled headers): the program, the
# sample generator and the benchmarks. Arguments name the targets to build;
# with none, all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
# A folder configured with another compiler is laid out anew.
if [ -f build-release/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' build-release/CMakeCache.txt; then
  rm -rf build-release
fi
cmake -S . -B build-release -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DORVANE_TESTS=OFF -DORVANE_BENCH=ON -DORVANE_PCH=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build-release -j "$(nproc)" "${targets[@]}"
