#!/usr/bin/env bash
# Runs the peer benchmark harness with tablyx-convert as one more peer.
#   bench/run_peers.sh [WORKDIR]       (environment as for the harness, e.g.
#                                       PEERS="" RUNS=3 HF_ROWS="" FLOORS=0)
# The harness is not part of this repository: give its path in
# PEERS_HARNESS, or keep it at ../shared/bench/peers.sh beside the clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
harness=${PEERS_HARNESS:-$root/../shared/bench/peers.sh}
if [[ ! -x "$harness" && ! -f "$harness" ]]; then
  echo "run_peers.sh: no harness at $harness (set PEERS_HARNESS)" >&2
  exit 2
fi
"$root/scripts/build"
export OURS_CONVERT="'$root/build/release/tablyx-convert' {in} {out}"
export OURS_NAME=${OURS_NAME:-tablyx}
exec bash "$harness" "$@"
