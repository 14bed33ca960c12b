# Helpers of the end-to-end tests that drive the real pinaxel in a detached tmux session
# of 80x25, sourced by each test script with the program's path as its first argument:
# the session on a server of the test's own, screen captures, waiting for a line, mouse
# reports, the intro screen passed with a key, and the program's exit status. A missing
# tmux skips the test (status 77).

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed, so the end-to-end test of pinaxel cannot run"
  exit 77
fi

program=$(readlink -f "$1")
work=$(mktemp -d)
socket="pinaxel-e2e-$$-$RANDOM"  # a server of our own: nothing else runs on it
session=pinaxel

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  end_process_tree $(tm list-panes -a -F '#{pane_pid}' 2>/dev/null)
  tm kill-session -t "$session" 2>/dev/null
  tm kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/exit_status.sh"

# The first failed check ends the test, with the screen it saw.
fail() {
  echo "FAIL: $*"
  echo "--- screen:"; screen; echo "---"
  exit 1
}

# The menu bar of the forms, as a line of a screen capture.
menu_bar='^ *File +Edit +Run +Plot +Options +About +Help *$'

screen() { tm capture-pane -p "$@" -t "$session"; }  # -e: with the colours
keys() { tm send-keys -t "$session" "$@"; }
# The first row of the screen that matches the pattern, such as a menu row with its check
# mark column: menu_row 'VGA +' | grep -q '√'
menu_row() { screen | grep -E -- "$1" | head -1; }

# Waits until the screen shows a line matching the regular expression (at most 10 s).
wait_for() {
  local pattern=$1 what=$2
  for _ in $(seq 100); do
    if screen | grep -qE -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  fail "$what: no line matches '$pattern'"
}
wait_gone() {
  local pattern=$1 what=$2
  for _ in $(seq 100); do
    if ! screen | grep -qE -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  fail "$what: '$pattern' is still shown"
}

# Waits until the screen differs from the one given (at most 10 s); with colours, for an
# effect that shows only in them, such as a selected link or list line.
#   before=$(screen -e); keys Tab; wait_changed "$before" "Tab selects the first link" -e
wait_changed() {
  local before=$1 what=$2
  for _ in $(seq 100); do
    [ "$(screen "${@:3}")" != "$before" ] && return 0
    sleep 0.1
  done
  fail "$what: the screen did not change"
}

# Waits until a file is written (not empty), at most 10 s.
wait_file() {
  local file=$1 what=$2
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  fail "$what: $file was not written"
}

# Repeats an action until its effect shows, at most 10 s. A click or key that reaches the
# gear form in the 100 ms after a Generate or a plot lands on the covering button of a gear
# column and does nothing: a person is never that quick, a script is.
#   retry_until "a click on Gear 1's teeth" "caret_on_row 8" click 20 8
retry_until() {
  local what=$1 effect=$2
  shift 2
  for _ in $(seq 33); do
    "$@"
    for _ in 1 2 3; do
      eval "$effect" && return 0
      sleep 0.1
    done
  done
  fail "$what: no effect after 10 s of tries"
}
# Effects for retry_until: a line of the screen matches; the caret of a text box is on a row.
shows() { screen | grep -qE -- "$1"; }
caret_on_row() { [ "$(tm display-message -p -t "$session" '#{cursor_flag} #{cursor_y}')" = "1 $1" ]; }

# An X10 mouse report as a terminal sends it: ESC [ M, button + 32, column + 33, row + 33.
mouse_report() {
  local button=$1 column=$2 row=$3
  printf '\033[M%b%b%b' \
    "\\$(printf '%03o' $((button + 32)))" "\\$(printf '%03o' $((column + 33)))" \
    "\\$(printf '%03o' $((row + 33)))"
}
mouse() { keys -l "$(mouse_report "$@")"; }
click() { mouse 0 "$1" "$2"; mouse 3 "$1" "$2"; }
# A press and its release in one write, as a touchpad tap or a fast click sends them.
quick_click() { keys -l "$(mouse_report 0 "$1" "$2")$(mouse_report 3 "$1" "$2")"; }

# Clicks the first place on the screen that shows the text (counted in characters, so the
# box-drawing characters before it count one column each); "quick" as a third argument
# clicks with quick_click.
click_text() {
  local text=$1 what=$2 row=0 line prefix
  while IFS= read -r line; do
    if [[ "$line" == *"$text"* ]]; then
      prefix=${line%%"$text"*}
      if [ "${3-}" = quick ]; then quick_click "${#prefix}" "$row"; else click "${#prefix}" "$row"; fi
      return 0
    fi
    row=$((row + 1))
  done < <(screen)
  fail "$what: '$text' is not on the screen"
}

# Gear 1 by the keys, from the gear data form as start-up leaves it: Tab from Generate All
# to Gear 1's pressure angle (20), pitch (10) and teeth (20), then its Calc. Values button.
type_gear_1() {
  keys Tab Tab Tab Tab Tab
  keys -l 20
  keys Tab
  keys -l 10
  keys Tab
  keys -l 20
  keys Tab Enter
  wait_for '^ +Outside Dia\. +2\.2 *$' "Calc. Values of Gear 1 by the keys"
}

# Run, then the item of the access letter (g Generate Gear, w Wire List), then Gear 1.
run_gear_1() {
  local letter=$1 what=$2
  keys M-r "$letter"
  wait_for 'Gear 1  [│|]' "Run, $what submenu"  # | where the forms are in ASCII
  keys Enter
}

# Starts the program in the session, in the test's own scratch directory (again, after
# exit_pinaxel, for a restart).
start_pinaxel() {
  cd "$work"
  rm -f "$work/status"
  export LC_ALL=C.UTF-8  # character counts of screen lines, for click_text
  # The pane's shell writes the program's exit status once it ended (tmux itself may miss
  # the end of a pane's process for a while, so its pane_dead_status cannot be relied on).
  # The program's locale is the first argument, C.UTF-8 unless told (C: no braille).
  tm -u new-session -d -s "$session" -x 80 -y 25 \
    sh -c 'TERM=xterm-256color LANG="$2" LC_ALL="$2" "$0"; echo $? > "$1"' \
    "$program" "$work/status" "${1:-C.UTF-8}"
}

# The braille characters with a dot on in the text read (a screen), for pictures shown in
# braille: U+2801..U+28FF, as bytes.
braille_cells() {
  LC_ALL=C grep -o $'\xe2[\xa0-\xa3][\x80-\xbf]' | LC_ALL=C grep -vc $'\xe2\xa0\x80'
}

# The intro screen that start-up shows first waits up to 8 s for a key: as a braille
# picture, or in text mode as the banner and the title line. Once it shows, what it showed
# is kept in intro_screen and a key brings the forms.
#   start_pinaxel; pass_intro "at start-up"
pass_intro() {
  local what=${1:-at start-up}
  for _ in $(seq 100); do
    intro_screen=$(screen)
    if [ "$(braille_cells <<< "$intro_screen")" -gt 100 ] ||
       grep -q 'INVOLUTE SPUR GEAR DESIGN' <<< "$intro_screen"; then
      # The intro is kept once two captures a moment apart agree: it is drawn whole.
      local next
      for _ in $(seq 20); do
        sleep 0.1
        next=$(screen)
        [ "$next" = "$intro_screen" ] && break
        intro_screen=$next
      done
      keys x
      wait_for "$menu_bar" "a key ends the intro $what"
      return 0
    fi
    sleep 0.1
  done
  fail "the intro $what did not show"
}

# Answers Yes to the question File, Exit asks before a changed design is lost; with a file
# name, to the one Load Data asks before it loads that file over it.
#   discard_design <what asks> [<name of the file loaded>]
discard_design() {
  local question='Exit without saving\?'
  [ -n "${2-}" ] && question="Load ${2//./\\.} and lose the changes\?"
  wait_for "The design has changed\. $question" "$1 asks before the changed design is lost"
  keys y
}

# Ends the program with File, Exit and checks that it ended with status 0; "discard": the
# design was changed, and the question is answered Yes.
exit_pinaxel() {
  keys M-f
  wait_for 'Exit' "File menu"
  keys x
  [ "${1-}" = discard ] && discard_design "File, Exit"
  expect_exit_status "$work/status" 0 "File, Exit should end pinaxel with status 0"
}
