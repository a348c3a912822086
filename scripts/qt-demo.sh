#!/usr/bin/env bash
# Builds and starts the Qt Widgets example (examples/qt_widgets_demo), which
# switches language from the .lg files in its languages/ folder.
#
#   scripts/qt-demo.sh [program options, e.g. --language Chinese.lg]
#
# Without a display the window runs under a virtual display once per
# language (English, Chinese, Arabic), with its preferences dialog open;
# the screenshots are saved and their places printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target qt_widgets_demo grabscreen
exe="$build/examples/qt_widgets_demo/qt_widgets_demo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
for language in English Chinese Arabic; do
  shot="$build/qt-demo-$language.png"
  export DEMO_EXE="$exe" DEMO_GRAB="$build/tools/grabscreen" DEMO_SHOT="$shot" DEMO_LANGUAGE="$language.lg"
  xvfb-run -a -s "-screen 0 1024x640x24" bash -c '
    "$DEMO_EXE" --language "$DEMO_LANGUAGE" --preferences & pid=$!
    sleep 3
    "$DEMO_GRAB" "$DEMO_SHOT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true'
  echo "qt-demo: no display here, so the window ran under a virtual display; $language screenshot: $shot"
done
