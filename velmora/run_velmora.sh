#!/usr/bin/env bash
# Starts the editor from its build or install folder: the message catalog and
# the help library beside it (NLSPATH), the repository in the working folder.
# Without a display it says so and how to start it under a virtual one.
set -euo pipefail
bin=$(cd "$(dirname "$0")" && pwd)
program="$bin/velmora"
[ -x "$program" ] || program="$bin/../bin/velmora"
export NLSPATH="$bin${NLSPATH:+:$NLSPATH}"
# Its usage needs no display.
for argument in "$@"; do
  case $argument in -h | --help) exec "$program" "$argument" ;; esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<EOF
velmora: there is no display (DISPLAY is not set).
Start it under a virtual display; unseen there, it ends on SIGTERM or SIGINT
as on closing its window (settings written, repository closed). From the
checkout, where it works in the folder work/:
  apt-get install -y xvfb && xvfb-run -a ./run.sh
Elsewhere, in the folder that is to hold velmora.ini and repository.db:
  xvfb-run -a $0
EOF
  exit 1
fi
exec "$program" "$@"
