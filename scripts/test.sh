#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test (ctest, offscreen Qt platform) twice:
#   1. in the ordinary build (BUILD_DIR, build/ by default);
#   2. in a build of its own under AddressSanitizer and UndefinedBehaviorSanitizer
#      (${BUILD_DIR}-sanitize, build-sanitize/ by default; no benchmarks), where any report of
#      any process the tests start fails the run.
# SKIP_SANITIZE=1 runs the first part alone.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
"$top/scripts/install-deps.sh"

"$top/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

if [ "${SKIP_SANITIZE:-0}" = 1 ]; then
  exit 0
fi
sanitize_build="${build}-sanitize"
BUILD_DIR="$sanitize_build" "$top/scripts/build.sh" -DPOLDENA_SANITIZE=ON -DPOLDENA_BENCHMARKS=OFF
"$top/scripts/run-sanitized-tests.sh" "$sanitize_build"
