#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor velmora in the
# working folder work/ of this checkout (made when missing, ignored by git),
# where velmora.ini, the repository database (repository.db) and the files it
# generates live.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$root/work"
cd "$root/work"
exec "$root/build/bin/run_velmora.sh" "$@"
