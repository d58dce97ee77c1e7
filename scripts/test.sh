#!/usr/bin/env bash
# Sets up, builds and runs every test (core, window tests under Xvfb, end to end).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
scripts/setup.sh
scripts/build.sh "$@"
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900

# A bounded libFuzzer run of the receiver's line conversion (needs clang).
if command -v clang++ >/dev/null 2>&1; then
  cd "$ROOT"
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}" 2>&1 | tail -n 5
fi
