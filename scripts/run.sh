#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from its program folder.
# It needs a desktop session; without one, run it as: xvfb-run -a scripts/run.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
program="${BUILD_DIR:-$top/build}/program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No desktop session: run it as  xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
cd "$program"
exec ./poldena
