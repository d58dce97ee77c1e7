#!/usr/bin/env bash
# Sets up, builds and starts Skyloom in the folder run/ (its working directory).
set -euo pipefail
cd "$(dirname "$0")/.."
# A second start with nothing changed skips the set-up (its stamp says it is done).
scripts/setup.sh --if-needed
# Only the program and the simulated receiver: the tests and benchmarks are the
# test command's business.
TARGETS="skyloom qelx-sim" scripts/build.sh
exec scripts/start.sh "$@"
