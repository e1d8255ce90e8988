#!/usr/bin/env bash
# Starts the editor from its build or install folder: the message catalog and
# the help library beside it (NLSPATH), the repository in the working folder.
# Without a display it says so and how to start it under a virtual one.
set -euo pipefail
bin=$(cd "$(dirname "$0")" && pwd)
program="$bin/velmora"
[ -x "$program" ] || program="$bin/../bin/velmora"
export NLSPATH="$bin${NLSPATH:+:$NLSPATH}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "velmora: there is no display (DISPLAY is not set)." >&2
  echo "Start it under a virtual display, for example:" >&2
  echo "  apt-get install -y xvfb && xvfb-run -a $0" >&2
  exit 1
fi
exec "$program" "$@"
