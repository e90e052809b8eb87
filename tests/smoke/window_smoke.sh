#!/usr/bin/env bash
# The real window under a virtual X server, used as a person would: start
# tablyx, wait for its title, type a formula into A1, see the result painted
# in A1, close the window and expect exit status 0.
#   window_smoke.sh TABLYX CLOSE_WINDOW WORKDIR
# WORKDIR keeps the screenshots (before.png, after.png) and the program's output.
set -euo pipefail

tablyx=$1
close_window=$2
work=$3
title="Unbenannt - Tablyx 0.16"
mkdir -p "$work"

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

"$tablyx" >"$work/tablyx.log" 2>&1 &
app=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$app" 2>/dev/null || fail "tablyx ended before showing its window"
  sleep 0.05
done
[[ -n "$window" ]] || fail "no window titled \"$title\""

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
screenshot() { xwd -root -silent | convert xwd:- "$work/$1"; }

# Dark pixels in the right half of A1: the grid starts 40 pixels down, A1
# lies right of the 40-pixel row header and below the 18-pixel column header,
# and a number is aligned to the cell's right edge.
dark_pixels_in_a1() {
  convert "$work/$1" -crop "38x13+$((X + 100))+$((Y + 40 + 20))" txt:- |
    awk -F'[(),]' 'NR > 1 && $3 + $4 + $5 < 240 { n++ } END { print n + 0 }'
}

sleep 0.3
screenshot before.png
[[ $(dark_pixels_in_a1 before.png) -eq 0 ]] || fail "A1 is not empty at the start"

xdotool windowfocus --sync "$window"
xdotool type --delay 20 "=1+2"
xdotool key Return

painted=0
for _ in $(seq 40); do
  sleep 0.1
  screenshot after.png
  if [[ $(dark_pixels_in_a1 after.png) -gt 3 ]]; then
    painted=1
    break
  fi
done
((painted)) || fail "A1 does not show the result (see $work/after.png)"

"$close_window" "$window"
status=""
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
echo "window_smoke: passed (screenshots in $work)"
