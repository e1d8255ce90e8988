#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), with any
# further arguments passed to CMake. A folder configured before is not
# configured again unless CMake arguments are given: the build itself runs
# the configure step again when a CMake file has changed. The number of jobs
# is CMAKE_BUILD_PARALLEL_LEVEL (default: every CPU).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
if (($# > 0)) || [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$jobs"
