#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: forgedrv turns the
# example class file into the cache C++ sources of its module.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh" "$root/build"
out="$root/build/example-output"
mkdir -p "$out"
cd "$out"
"$root/build/bin/forgedrv" "$root/examples/shop_.cls"
echo "forgedrv wrote into $out:"
ls -l "$out"
