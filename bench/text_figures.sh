#!/usr/bin/env bash
# Times tablyx-convert from CSV to CSV and to TSV on the benchmark workloads,
# whole process, start-up included: median seconds of RUNS runs and the
# largest peak memory.
#   bench/text_figures.sh DATADIR      DATADIR holds csv-num-1M.csv,
#                                      csv-mixed-1M.csv, formulas-chain.csv,
#                                      startup-1cell.csv (any *.csv is taken)
#   RUNS (default 3), CONVERT (a built tablyx-convert; default: build one)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: bench/text_figures.sh DATADIR}
runs=${RUNS:-3}
if [[ -n "${CONVERT:-}" ]]; then
  convert=$CONVERT  # an already built converter
else
  convert="$root/build/release/tablyx-convert"
  "$root/scripts/run" --help >/dev/null  # builds build/release
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

printf '| input | output | median s | max RSS MiB |\n|---|---|---:|---:|\n'
for input in "$data"/*.csv; do
  name=$(basename "$input" .csv)
  for ext in csv tsv; do
    times=()
    peak=0
    for ((i = 0; i < runs; i++)); do
      read -r seconds kib < <(/usr/bin/time -f '%e %M' "$convert" "$input" "$out/$name.$ext" 2>&1 >/dev/null | tail -n 1)
      times+=("$seconds")
      ((kib > peak)) && peak=$kib
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf '| %s | %s | %s | %d |\n' "$name.csv" "$ext" "$median" $((peak / 1024))
  done
done
