#!/usr/bin/env bash
# Installs what is missing, builds the demonstration (and nothing else) and
# starts it in data/. Without a display the window runs under a virtual
# display: a screenshot of it is saved, its place is printed, and the
# program is ended.
#
#   DEMO_SCREENSHOT=FILE.png  where the screenshot goes (build/demo-screenshot.png)
#   DEMO_LANGUAGE=English     the screenshot shows the window in English: the
#                             program starts in a scratch folder where the
#                             file it loads at start-up (简体中文.lg) holds the
#                             English texts, so no click is needed
#
# scripts/screenshots.sh remakes the README's pictures this way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --target LangDemo grabscreen
exe="$build/app/LangDemo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cd "$root/data"
  exec "$exe"
fi

folder="$root/data"
if [ -n "${DEMO_LANGUAGE:-}" ]; then
  if [ ! -f "$root/data/$DEMO_LANGUAGE.lg" ]; then
    echo "demo: no language file data/$DEMO_LANGUAGE.lg" >&2
    exit 1
  fi
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cp "$root"/data/*.lg "$folder/"
  cp "$root/data/$DEMO_LANGUAGE.lg" "$folder/简体中文.lg"
fi
cd "$folder"
shot=${DEMO_SCREENSHOT:-$build/demo-screenshot.png}
export DEMO_EXE="$exe" DEMO_GRAB="$build/tools/grabscreen" DEMO_SHOT="$shot"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$DEMO_EXE" & pid=$!
  sleep 3
  "$DEMO_GRAB" "$DEMO_SHOT"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true'
echo "demo: no display here, so the window ran under a virtual display; its screenshot is $shot"
