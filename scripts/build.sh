#!/usr/bin/env bash
# Configures and builds into build/ (extra CMake options may follow).
# TARGETS="a b" builds only those targets; by default everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
for t in ${TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
