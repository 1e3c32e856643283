#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test;
# then builds what users run (the release build of scripts/run.sh and
# scripts/bench.sh), starts the program on the sample program folder and
# closes it, once under each rule system, and runs every benchmark once.
# The sanitized build uses clang with precompiled headers and no optimisation:
# for this build it compiles several times faster than g++ -O1, which keeps a
# clean build and the tests within minutes on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# A folder configured with another compiler is laid out anew.
if [ -f build-test/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' build-test/CMakeCache.txt; then
  rm -rf build-test
fi
cmake -S . -B build-test -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DORVANE_SANITIZE=ON -DORVANE_PCH=ON -DORVANE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" >/dev/null
cmake --build build-test -j "$jobs"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600)

# The release build, as scripts/run.sh and scripts/bench.sh build it.
bash scripts/build-release.sh

# The program on a sample program folder laid out as scripts/run.sh lays out
# program/, the rule system chosen beforehand so that no dialog waits: it must
# show its main window and close without a fault (a crash or a hang fails).
folder=build-release/start-check
rm -rf "$folder"
bash scripts/run.sh --no-run "$folder" >/dev/null
for system in Tavorin GURPS; do
  printf 'RULE SYSTEM=%s\r\n' "$system" >"$folder/Utilities/Config.sys"
  status=0
  QT_QPA_PLATFORM=offscreen timeout 120 "$folder/orvane" --quit-when-shown || status=$?
  if [ "$status" -ne 0 ]; then
    echo "The program did not start and close cleanly on $folder under $system (exit status $status)." >&2
    exit 1
  fi
  echo "The program started and closed on the sample folder under $system."
done

# Every benchmark once, at its shortest setting.
bash scripts/bench.sh --benchmark_min_time=0
