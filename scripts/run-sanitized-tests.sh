#!/usr/bin/env bash
# Runs every test of a sanitizer build (the folder given, built with -DPOLDENA_SANITIZE=ON) and
# fails on any report. Every process the tests start inherits the settings below, the second
# copies of the program and the built program among them. The reports go to files of their own,
# so that a report of a process whose output a test does not read fails the run as well.
# Leaks inside system libraries are suppressed by library name in tests/sanitizer/lsan.supp.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: run-sanitized-tests.sh BUILD_FOLDER}" && pwd)"
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:disable_coredump=1:log_path=$reports/asan:log_exe_name=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:log_path=$reports/ubsan:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)") || status=$?

if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "=== $report"
    cat "$report"
  done
  echo "The sanitizers reported faults (above)." >&2
  status=1
fi
exit "$status"
