#!/usr/bin/env bash
# Sets up, builds and starts Skyloom in the folder run/ (its working directory).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ ! -x build/skyloom ]; then
  echo "The windowed program is not built yet: this version has the core libraries,"
  echo "the tests and the simulated receiver only. Run scripts/test.sh to see them work."
  exit 0
fi
exec scripts/start.sh "$@"
