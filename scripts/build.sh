#!/usr/bin/env bash
# Configures and builds the program, its database files, help file, tests and benchmarks into
# BUILD_DIR (build/ by default). Further arguments go to CMake's configuration, e.g.
#   BUILD_DIR=build-sanitize scripts/build.sh -DPOLDENA_SANITIZE=ON
# Compiles through ccache when it is installed.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
