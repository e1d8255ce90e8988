#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the class-file
# reader on the synthetic class files of the benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh" "$root/build"
"$root/build/bin/bench_parse_cls"
