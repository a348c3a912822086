#!/usr/bin/env bash
# Builds and starts a Qt Widgets example, which switches language from the
# .lg files in its languages/ folder:
#
#   scripts/qt-demo.sh [program options, e.g. --language Chinese.lg]
#       examples/qt_widgets_demo: Qt Designer forms, no translation code
#   scripts/qt-demo.sh --tr [program options]
#       examples/tr_widgets_demo: a window built in code with tr()
#   scripts/qt-demo.sh --once [program options]
#       examples/tr_once_demo: every text set once with tr(), no changeEvent
#   scripts/qt-demo.sh --qml [program options]
#       examples/qml_demo: a Qt Quick Controls window with qsTr()
#
# Without a display the window runs under a virtual display once per
# language (English, Chinese, Arabic), with a dialog open beside it (the
# preferences; the question before deleting orders); the screenshots are
# saved and their places printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
example=qt_widgets_demo open=--preferences screen=1024x640
if [ "${1:-}" = --tr ]; then
  shift
  example=tr_widgets_demo open=--ask screen=580x440
elif [ "${1:-}" = --once ]; then
  shift
  example=tr_once_demo open=--ask screen=660x500
elif [ "${1:-}" = --qml ]; then
  shift
  example=qml_demo
fi
"$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$example" grabscreen
exe="$build/examples/$example/$example"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
if [ "$example" = qml_demo ]; then
  # The window grabs itself once switched live from English, its dialog open.
  for language in English Chinese Arabic; do
    shot="$build/qml_demo-$language.png"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" "$exe" --language "$language.lg" --dialog --screenshot "$shot"
    echo "qt-demo: no display here, so the window ran under a virtual display; $language screenshot: $shot"
  done
  exit 0
fi
for language in English Chinese Arabic; do
  shot="$build/$example-$language.png"
  [ "$example" = qt_widgets_demo ] && shot="$build/qt-demo-$language.png"
  export DEMO_EXE="$exe" DEMO_GRAB="$build/tools/grabscreen" DEMO_SHOT="$shot" DEMO_LANGUAGE="$language.lg" DEMO_OPEN="$open"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    "$DEMO_EXE" --language "$DEMO_LANGUAGE" "$DEMO_OPEN" & pid=$!
    sleep 3
    "$DEMO_GRAB" "$DEMO_SHOT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true'
  echo "qt-demo: no display here, so the window ran under a virtual display; $language screenshot: $shot"
done
