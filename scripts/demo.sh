#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstration in data/.
# Without a display the window runs under a virtual display; a screenshot is
# saved and the program exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exe="${BUILD_DIR:-$root/build}/app/LangDemo"
if [ ! -x "$exe" ]; then
  echo "demo: the demonstration program is not built yet"
  exit 0
fi
cd "$root/data"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
shot=${DEMO_SCREENSHOT:-$root/build/demo-screenshot.png}
ORVO_SCREENSHOT="$shot" xvfb-run -a -s "-screen 0 1024x768x24" "$exe"
echo "demo: no display here; the window ran under a virtual display and its screenshot is $shot"
