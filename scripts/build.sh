#!/usr/bin/env bash
# Configures and builds into build/ (extra CMake options may follow).
# TARGETS="a b" builds only those targets; by default everything is built.
# CMake configures only when the build folder is new, options are given or the build
# type changes; a changed CMakeLists.txt makes the build itself configure again.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}

cached_type=""
if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cached_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
fi
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ $# -gt 0 ] || [ "$cached_type" != "$BUILD_TYPE" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@" >/dev/null
fi
targets=()
for t in ${TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
