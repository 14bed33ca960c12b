#!/usr/bin/env bash
# Installs, from Debian's archive, whatever the build needs and this machine lacks.
set -euo pipefail
packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libncurses-dev libcli11-dev nlohmann-json3-dev tmux
          clang clang-format libclang-rt-14-dev help2man dpkg-dev file
          xvfb xterm x11-apps netpbm python3 console-setup-linux
          libpng-dev python3-ezdxf linuxcnc-uspace librsvg2-bin libxml2-utils
          libsixel-dev xdotool fonts-dejavu-core librecad openscad)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
