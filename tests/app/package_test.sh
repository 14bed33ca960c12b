#!/usr/bin/env bash
# The Debian package: built by CPack from the build directory, unpacked into a scratch
# root, and the installed pinaxel-batch generates a gear; the manual pages and the
# package's library dependencies are there, and the installed pinaxel, started in a
# directory without a help file, opens its manual from the package's data directory.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$build"
cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb -f "$deb" Depends | tee "$scratch/depends"
grep -q 'libc6' "$scratch/depends"
grep -q 'libncursesw6\|libtinfo6' "$scratch/depends"
dpkg -x "$deb" "$scratch/root"
test -x "$scratch/root/usr/bin/pinaxel"
test -f "$scratch/root/usr/share/man/man1/pinaxel.1"
test -f "$scratch/root/usr/share/man/man1/pinaxel-batch.1"
cmp "$scratch/root/usr/share/pinaxel/help.pxh" "$(dirname "$0")/../../data/help.pxh"
"$scratch/root/usr/bin/pinaxel-batch" --teeth 20 --diametral-pitch 10 --pressure-angle 20 \
  --calculate-values >"$scratch/gear.json"
grep -q '"outside_diameter":2.2' "$scratch/gear.json"
status=0
bash "$(dirname "$0")/pinaxel_help_tmux_test.sh" "$scratch/root/usr/bin/pinaxel" || status=$?
[ "$status" = 0 ] || [ "$status" = 77 ]  # 77: no tmux to run it in
echo "package ok: $(basename "$deb")"
