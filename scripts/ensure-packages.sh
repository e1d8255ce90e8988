#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

# cpp: vxc's preprocessor; binutils: nm, which checks the plug-ins' exports;
# fonts-dejavu-core: the fonts the drawing tests measure; xvfb and xauth:
# xvfb-run, for the editor on a machine without a display.
packages=(
  build-essential cmake g++ cpp binutils
  libgtest-dev
  libsqlite3-dev
  qt6-base-dev libgl-dev fonts-dejavu-core
  xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
