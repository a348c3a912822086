#!/usr/bin/env bash
# Remakes the translator mode's pictures of docs/translators.md: the Qt example and
# the demo, both in Chinese, started with ML_TRANSLATOR_MODE=1 under a
# virtual display and driven as a translator drives them (xdotool holds
# Ctrl+Shift, points, clicks and types). Each program works on a copy of
# its language files, which stay as they are.
#
#   docs/translator-mode-pointing.png   the Qt example: a button outlined, its keys, the list
#   docs/translator-mode-editor.png     the Qt example: the editor on a label, a text too long
#   docs/translator-mode-demo.png       the demo: the editor on a check box, a finding, a text too long
#
# The points are those of the windows as they open on a 1280x800 screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
cmake --build "$build" --target qt_widgets_demo LangDemo grabscreen >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/examples/qt_widgets_demo/languages" "$scratch/qt"
mkdir "$scratch/demo" && cp "$root"/data/*.lg "$scratch/demo/"

export ML_TRANSLATOR_MODE=1 BUILD="$build" DOCS="$root/docs" SCRATCH="$scratch"
xvfb-run -a -s "-screen 0 1280x800x24" bash -euc '
  point() { xdotool mousemove $(($1 - 6)) "$2"; sleep 0.2; xdotool mousemove "$1" "$2"; sleep 0.6; }
  "$BUILD/examples/qt_widgets_demo/qt_widgets_demo" --languages "$SCRATCH/qt" --language Chinese.lg & pid=$!
  sleep 3
  xdotool keydown ctrl+shift
  point 168 207
  "$BUILD/tools/grabscreen" "$DOCS/translator-mode-pointing.png"
  point 48 107
  xdotool click 1
  xdotool keyup ctrl+shift
  sleep 0.5
  xdotool type --delay 30 "Full name of the customer:"
  sleep 0.6
  "$BUILD/tools/grabscreen" "$DOCS/translator-mode-editor.png"
  xdotool key Escape
  kill "$pid"; wait "$pid" 2>/dev/null || true

  cd "$SCRATCH/demo"
  "$BUILD/app/LangDemo" & pid=$!
  sleep 3
  xdotool keydown ctrl+shift
  point 458 192
  xdotool click 1
  xdotool keyup ctrl+shift
  sleep 0.5
  xdotool type --delay 30 " Fettgedruckt und sehr breit"
  sleep 0.6
  "$BUILD/tools/grabscreen" "$DOCS/translator-mode-demo.png"
  xdotool key Escape
  kill "$pid"; wait "$pid" 2>/dev/null || true
'
echo "translator-mode-shots: docs/translator-mode-{pointing,editor,demo}.png"
