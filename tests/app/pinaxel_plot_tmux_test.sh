#!/usr/bin/env bash
# Screen plots of the real pinaxel in tmux, which draws no sixels, so the pictures show in
# braille characters over the whole pane: Gear 1 typed, calculated and generated; Plot, To
# Screen with Gear 1 ticked shows the tooth; Ctrl+S saves plot-001.png (a PNG), shows its
# name and the plot stays; a key brings the forms back as they were. Run, Cut Plot shows
# its dots and a key brings the same forms back. File, Exit ends the program.
#
#   pinaxel_plot_tmux_test.sh <path of pinaxel>
# Exit status 0 passed, 1 failed (at the first failed check), 77 skipped (tmux or netpbm,
# which reads the PNG back, is missing).
set -uo pipefail

source "$(dirname "$0")/tmux_driver.sh"
if ! command -v pngtopnm >/dev/null 2>&1; then
  echo "SKIPPED: pngtopnm is not installed, so the saved picture cannot be read back"
  exit 77
fi

# Waits until the picture shows: more than the given number of braille cells with dots on,
# and the menu bar gone.
wait_for_picture() {
  local least=$1 what=$2
  for _ in $(seq 100); do
    if [ "$(screen | braille_cells)" -gt "$least" ] && ! screen | grep -qE -- "$menu_bar"; then
      return 0
    fi
    sleep 0.1
  done
  fail "$what: no picture of more than $least braille cells"
}

# Keeps the forms in forms once they are still: the meter gone and the gear form's covering
# button hidden, two captures 0.3 s apart alike.
settle_forms() {
  forms=$(screen)
  for _ in $(seq 50); do
    sleep 0.3
    [ "$(screen)" = "$forms" ] && ! grep -q 'Generating Gear Form' <<< "$forms" && return 0
    forms=$(screen)
  done
  fail "the forms did not settle"
}

# After the key that ends a picture: the forms exactly as they were before it, no braille.
expect_forms_back() {
  local before=$1 what=$2
  wait_for "$menu_bar" "$what: the menu bar"
  for _ in $(seq 30); do
    [ "$(screen)" = "$before" ] && break
    sleep 0.1
  done
  [ "$(screen)" = "$before" ] || fail "$what: the forms should come back as they were"
  [ "$(screen | braille_cells)" = 0 ] || fail "$what: braille is left on the forms"
}

start_pinaxel
pass_intro
keys Enter
wait_gone 'Pinaxel 1\.12' "Enter closes the About form"
type_gear_1
run_gear_1 g "Generate Gear"
wait_gone 'Generate Gear' "Generate Gear, Gear 1 chosen"
wait_for '^ +Gear 1 generated *$' "the status line after Generate Gear"
keys Escape  # a key puts the status line away; the forms are then as a plot leaves them
wait_gone 'Gear 1 generated' "the next key clears the status line"
settle_forms

# Plot, To Screen: the dialog, Gear 1 ticked (Tab from the first plot type), Plot.
keys M-p s
wait_for 'Screen Plot Options' "Plot, To Screen"
keys Tab Space
wait_for '\[[xX√]\] Gear 1' "Gear 1 ticked"
keys Enter
# The tooth at 4:3 takes 133 of the 160 dot columns: about 70 cells with dots on.
wait_for_picture 50 "one tooth of Gear 1"
rows=$(screen | LC_ALL=C grep -c $'\xe2[\xa0-\xa3][\x81-\xbf]')
[ "$rows" -ge 15 ] || fail "the tooth should span most rows, not $rows"

# Ctrl+S writes the picture and names it on the bottom line; the plot keeps waiting.
keys C-s
wait_for 'Saved plot-001\.png' "the name of the saved picture"
[ -s "$work/plot-001.png" ] || fail "Ctrl+S should write plot-001.png"
[ "$(pngtopnm "$work/plot-001.png" 2>/dev/null | head -c 10)" = $'P6\n640 480' ] ||
  fail "plot-001.png should read back as a PNG of 640 x 480 pixels"
wait_for_picture 50 "the plot after Ctrl+S"

keys x
wait_for '^ +Saved plot-001\.png *$' "the forms say where the picture went"
keys Escape
wait_gone 'Saved plot-001' "the next key clears the status line"
expect_forms_back "$forms" "after the screen plot"

# Run, Cut Plot, Gear 1: the dots the rack cuts through one space.
run_gear_1 u "Cut Plot"
wait_for_picture 20 "the cut plot of Gear 1"
keys x
expect_forms_back "$forms" "after the cut plot"

exit_pinaxel discard  # the gear typed above
echo "screen plot end-to-end checks passed"
