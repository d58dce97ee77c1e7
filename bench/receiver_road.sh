#!/usr/bin/env bash
# Measures the whole receiver road through a pseudo-terminal with bench_ReceiverRoad:
# a busy site (500 aircraft, 3,000 messages a second) and a port flooded with junk
# (10 MB a second). Prints the CPU per message and the polls' times of each.
#   bench/receiver_road.sh [build folder] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
SECONDS_MEASURED=${2:-30}
ROAD="$BUILD/bench/bench_ReceiverRoad"
if [ ! -x "$ROAD" ] || [ ! -x "$BUILD/qelx-sim" ]; then
  echo "receiver_road: build bench_ReceiverRoad and qelx-sim first (scripts/build.sh)" >&2
  exit 1
fi
echo "== busy site"
"$ROAD" --aircraft 500 --rate 3000 --seconds "$SECONDS_MEASURED" --sim "$BUILD/qelx-sim"
echo
echo "== flooded port"
"$ROAD" --aircraft 0 --rate 0 --noise 10000000 --seconds "$SECONDS_MEASURED" --sim "$BUILD/qelx-sim"
