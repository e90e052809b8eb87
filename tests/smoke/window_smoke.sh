#!/usr/bin/env bash
# The real window under a virtual X server, used as a person would: start
# tablyx, wait for its title, type a formula into A1, see the result painted
# in A1, save it with Ctrl+S through the real file dialog, close the window
# and expect exit status 0; then start tablyx with the saved file and see
# the value again.
#   window_smoke.sh TABLYX CLOSE_WINDOW WORKDIR
# WORKDIR keeps the screenshots (before.png, after.png, reopened.png), the
# saved workbook and the program's output.
set -euo pipefail

tablyx=$1
close_window=$2
work=$3
title="Unbenannt - Tablyx 0.16"
mkdir -p "$work"
work=$(cd "$work" && pwd)
saved="$work/smoke.xlsx"
rm -f "$saved"

fail() {
  echo "window_smoke: $*" >&2
  exit 1
}

for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps installs it)"
done

# The server picks a free display number and writes it to the descriptor.
exec {displayfd}> >(cat >"$work/display")
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# A sanitizer build reports leaks of the system libraries a display brings in.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"

# The first window of a title, waiting for it while the program runs.
find_window() {
  local name=$1 found=""
  for _ in $(seq 200); do
    found=$(xdotool search --name "^${name}\$" 2>/dev/null | head -n1 || true)
    [[ -n "$found" ]] && break
    kill -0 "$app" 2>/dev/null || fail "tablyx ended before showing \"$name\""
    sleep 0.05
  done
  [[ -n "$found" ]] || fail "no window titled \"$name\""
  echo "$found"
}

# Closes the window and expects the program to end with status 0.
close_and_expect_success() {
  "$close_window" "$1"
  local status=""
  for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
      wait "$app" && status=0 || status=$?
      break
    fi
    sleep 0.1
  done
  app=""
  [[ -n "$status" ]] || fail "tablyx did not end after its window was closed"
  [[ "$status" -eq 0 ]] || fail "tablyx ended with status $status"
}

screenshot() { xwd -root -silent | convert xwd:- "$work/$1"; }

# Without a window manager the program fills the screen's work area itself;
# waits for that and sets X, Y, WIDTH and HEIGHT.
expect_full_screen() {
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [[ "$WIDTH" -eq 1280 && "$HEIGHT" -eq 800 ]] && return 0
    sleep 0.1
  done
  fail "the window stays ${WIDTH}x${HEIGHT} instead of filling the 1280x800 screen"
}

# Dark pixels in the right half of A1: the grid starts 40 pixels down, A1
# lies right of the 40-pixel row header and below the 18-pixel column header,
# and a number is aligned to the cell's right edge.
dark_pixels_in_a1() {
  convert "$work/$1" -crop "38x13+$((X + 100))+$((Y + 40 + 20))" txt:- |
    awk -F'[(),]' 'NR > 1 && $3 + $4 + $5 < 240 { n++ } END { print n + 0 }'
}

# Waits until A1 shows a value, taking screenshots into the named file.
expect_value_in_a1() {
  for _ in $(seq 40); do
    sleep 0.1
    screenshot "$1"
    [[ $(dark_pixels_in_a1 "$1") -gt 3 ]] && return 0
  done
  fail "A1 does not show the result (see $work/$1)"
}

"$tablyx" >"$work/tablyx.log" 2>&1 &
app=$!
window=$(find_window "$title")
expect_full_screen "$window"

sleep 0.3
screenshot before.png
[[ $(dark_pixels_in_a1 before.png) -eq 0 ]] || fail "A1 is not empty at the start"

xdotool windowfocus --sync "$window"
xdotool type --delay 20 "=1+2"
xdotool key Return
expect_value_in_a1 after.png

# Ctrl+S on a new workbook asks for the path in the toolkit's file dialog,
# whose file-name field has the focus; the first filter is the workbook one.
xdotool key ctrl+s
dialog=$(find_window "Save File")
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 10 "$saved"
xdotool key Return
find_window "smoke.xlsx - Tablyx 0.16" >/dev/null
[[ -s "$saved" ]] || fail "Ctrl+S did not write $saved"
# Saved, so closing asks nothing.
close_and_expect_success "$window"

"$tablyx" "$saved" >"$work/tablyx-reopened.log" 2>&1 &
app=$!
window=$(find_window "smoke.xlsx - Tablyx 0.16")
expect_full_screen "$window"
expect_value_in_a1 reopened.png
close_and_expect_success "$window"
echo "window_smoke: passed (screenshots in $work)"
