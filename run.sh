#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor velmora in this
# folder, where velmora.ini and the repository database (repository.db) live.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root"
exec "$root/build/bin/run_velmora.sh" "$@"
