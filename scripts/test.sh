#!/usr/bin/env bash
# Sets up, builds and runs every test (core, window tests under Xvfb, end to end),
# after a bounded libFuzzer run of the receiver's line conversion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh "$@"

if command -v clang++ >/dev/null 2>&1; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}" 2>&1 | tail -n 3
fi

cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900
