#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstration in data/.
# Without a display the window runs under a virtual display: a screenshot of
# it is saved, its place is printed, and the program is ended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
exe="$build/app/LangDemo"
cd "$root/data"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
shot=${DEMO_SCREENSHOT:-$build/demo-screenshot.png}
export DEMO_EXE="$exe" DEMO_GRAB="$build/tools/grabscreen" DEMO_SHOT="$shot"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$DEMO_EXE" & pid=$!
  sleep 3
  "$DEMO_GRAB" "$DEMO_SHOT"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true'
echo "demo: no display here, so the window ran under a virtual display; its screenshot is $shot"
