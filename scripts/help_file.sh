#!/usr/bin/env bash
# Makes the program's help file from its readable source: every line ends in CR LF,
# "<<" becomes the link start marker (byte 17) and ">>" the link end marker (byte 16).
#   bash scripts/help_file.sh [source] [target]    # data/help.txt -> data/help.pxh
set -euo pipefail
cd "$(dirname "$0")/.."
source=${1:-data/help.txt}
target=${2:-data/help.pxh}
LC_ALL=C sed -e 's/<</\x11/g' -e 's/>>/\x10/g' -e 's/$/\r/' "$source" > "$target"
