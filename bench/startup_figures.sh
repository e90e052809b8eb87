#!/usr/bin/env bash
# Start-up of the window and its idle memory, measured on the release build
# under a virtual X server:
# - start-up: from starting the process until its window "Unbenannt -
#   Tablyx 0.16" is mapped, and until its first paint reached the screen
#   (bench/tools/first_paint.c); the median of RUNS starts;
# - idle memory: the resident set of the idle empty window after 2 seconds.
#   bench/startup_figures.sh           (RUNS=7 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-7}
"$root/scripts/build"
tablyx="$root/build/release/tablyx"
work=$(mktemp -d)

exec {displayfd}> >(cat >"$work/display")
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The probe pixel lies in the row header of the grid, which the first paint
# fills with its grey 0xeeeeee.
mapped=()
painted=()
rss=""
for run in $(seq "$runs"); do
  read -r map paint app < <("$root/build/release/first_paint" "Unbenannt - Tablyx 0.16" 20 60 eeeeee "$tablyx")
  mapped+=("$map")
  painted+=("$paint")
  if ((run == runs)); then
    sleep 2
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$app/status")
  fi
  kill "$app"
  while kill -0 "$app" 2>/dev/null; do sleep 0.01; done
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "start-up to window mapped: median $(median "${mapped[@]}") ms of ${runs} (all: ${mapped[*]})"
echo "start-up to first paint:   median $(median "${painted[@]}") ms of ${runs} (all: ${painted[*]})"
echo "idle empty window, resident: $((rss / 1024)) MiB (${rss} KiB)"
