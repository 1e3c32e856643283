#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
# The build uses clang with precompiled headers and no optimisation: for this
# sanitized build it compiles several times faster than g++ -O1, which keeps a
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
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
