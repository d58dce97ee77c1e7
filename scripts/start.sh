#!/usr/bin/env bash
# Starts Skyloom with run/ as its working directory: makes the data set when some of
# it is missing and, when no receiver is plugged in, puts the simulated receiver
# qelx-sim on a pseudo-terminal and points the program at it.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
RUN_DIR="$ROOT/run"
BUILD_DIR="${BUILD_DIR:-build}"
PYTHON=/usr/bin/python3

# The first of the usual build places that holds the named program.
find_program() {
  local candidate
  for candidate in "$BUILD_DIR/$1" "$BUILD_DIR/src/$1" "$BUILD_DIR/tools/qelx-sim/$1"; do
    if [ -x "$candidate" ]; then
      echo "$ROOT/$candidate"
      return 0
    fi
  done
  return 1
}

if ! SKYLOOM=$(find_program skyloom); then
  echo "start: $BUILD_DIR/skyloom is not built; run scripts/build.sh first" >&2
  exit 1
fi

# The data set (pictures, reference tables, globe textures, outlines, airports): made
# by the data tool when some of it is missing; a complete set costs one quick check.
mkdir -p "$RUN_DIR"
if ! "$PYTHON" "$ROOT/data/make_data.py" --check "$RUN_DIR" >/dev/null; then
  echo "start: making the data set into run/ (data/make_data.py)"
  if ! "$PYTHON" "$ROOT/data/make_data.py" "$RUN_DIR"; then
    echo "start: the data set is incomplete (see above); scripts/setup.sh installs what it needs" >&2
  fi
fi

SIM_PID=""
SIM_DIR=""
stop_simulator() {
  if [ -n "$SIM_PID" ]; then
    kill "$SIM_PID" 2>/dev/null
    wait "$SIM_PID" 2>/dev/null
    SIM_PID=""
  fi
  if [ -n "$SIM_DIR" ]; then
    rm -rf "$SIM_DIR"
    SIM_DIR=""
  fi
}
trap stop_simulator EXIT
trap 'exit 130' INT TERM

# The simulated traffic: SKYLOOM_SIM_AIRCRAFT aircraft (30 by default), each heard
# about 6 times a second as a real receiver hears the aircraft near it, at least 50
# and at most 5,000 messages a second in all; SKYLOOM_SIM_RATE sets the rate itself.
# A count that is not a number goes to the simulator as it is, which refuses it.
SIM_AIRCRAFT="${SKYLOOM_SIM_AIRCRAFT:-30}"
SIM_RATE="${SKYLOOM_SIM_RATE:-}"
if [ -z "$SIM_RATE" ]; then
  SIM_RATE=50
  if [[ "$SIM_AIRCRAFT" =~ ^[0-9]{1,6}$ ]]; then
    SIM_RATE=$((10#$SIM_AIRCRAFT * 6))
    ((SIM_RATE < 50)) && SIM_RATE=50
    ((SIM_RATE > 5000)) && SIM_RATE=5000
  fi
fi

if ! compgen -G "/dev/ttyACM*" >/dev/null && [ -z "${SKYLOOM_COM_PATTERN:-}" ]; then
  if SIM=$(find_program qelx-sim); then
    SIM_DIR=$(mktemp -d /tmp/skyloom-sim.XXXXXX)
    LINK="$SIM_DIR/ttyQELX1"
    "$SIM" --link "$LINK" --duration 86400 --aircraft "$SIM_AIRCRAFT" --rate "$SIM_RATE" \
      --log "$SIM_DIR/qelx-sim.log" &
    SIM_PID=$!
    for _ in $(seq 1 50); do
      [ -e "$LINK" ] && break
      sleep 0.1
    done
    if [ -e "$LINK" ]; then
      export SKYLOOM_COM_PATTERN="$SIM_DIR/ttyQELX%d"
      echo "start: no receiver at /dev/ttyACM*; using the simulated receiver qelx-sim on $LINK"
      echo "start: (SKYLOOM_COM_PATTERN=$SKYLOOM_COM_PATTERN; it stops when Skyloom ends)"
      echo "start: $SIM_AIRCRAFT simulated aircraft, $SIM_RATE messages a second (SKYLOOM_SIM_AIRCRAFT, SKYLOOM_SIM_RATE)"
    else
      echo "start: the simulated receiver did not come up; starting without it" >&2
      stop_simulator
    fi
  else
    echo "start: no receiver at /dev/ttyACM* and qelx-sim is not built" >&2
  fi
fi

# The program takes this shell's place (exec), so a signal meant for the script (a
# logout's SIGTERM, Ctrl-C's SIGINT, a kill of this process) reaches the program
# itself, once: a shell that ran it as a child would hold the signal until the
# program ended, and passing it on would give a program that got it too (Ctrl-C
# reaches the whole process group, a logout every process) a second signal, which
# ends it at once, before the session is closed. A watcher outlives the exec and
# stops the simulator once the program has ended; it ignores the signals so that it
# does so whichever way the program ends, and it gives up after the simulator's own
# time limit.
if [ -n "$SIM_PID" ]; then
  PROGRAM_PID=$$
  (
    trap '' INT TERM HUP
    for ((i = 0; i < 86400 * 4; i++)); do
      kill -0 "$PROGRAM_PID" 2>/dev/null || break
      sleep 0.25
    done
    kill "$SIM_PID" 2>/dev/null
    for ((i = 0; i < 40; i++)); do
      kill -0 "$SIM_PID" 2>/dev/null || break
      sleep 0.05
    done
    rm -rf "$SIM_DIR"
  ) </dev/null &
fi
trap - EXIT INT TERM
cd "$RUN_DIR"
exec "$SKYLOOM" "$@"
