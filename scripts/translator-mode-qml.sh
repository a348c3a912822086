#!/usr/bin/env bash
# The translator mode over the Qt Quick example (examples/qml_demo), under a
# virtual display (Xvfb, no window manager) driven by xdotool as a
# translator drives it, on a copy of its Chinese file:
#
#   Ctrl+Shift held, the pointer on a text   its outline and key   PROGRAM-point-ITEM.png
#   a click on it, (type)                    the editor beside it  PROGRAM-edit-ITEM.png
#   Enter                                    saved, shown at once  PROGRAM-saved-ITEM.png
#   Ctrl+Shift+F12, Alt+U                    the save undone       PROGRAM-undone-ITEM.png
#
# for a qsTr() text (the heading) and a text set from JavaScript and keyed by
# name (the status line), and pointing at the title of the dialog the
# tool bar's Delete opens; then the same pointing in the Arabic file (the
# window mirrored). After each save the file must hold the one entry as
# typed and nothing else changed; after each undo, be as it was.
#
#   scripts/translator-mode-qml.sh [OUT_DIR]   (default: a new folder under /tmp)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$(mktemp -d /tmp/translator-qml.XXXXXX)}
mkdir -p "$out"
"$root/scripts/setup.sh" imagemagick
cmake --build "$build" --target qml_demo >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program finds its files beside it: a copy of both, so the shipped file stays.
cp "$build/examples/qml_demo/qml_demo" "$scratch/"
cp -r "$root/examples/qml_demo/languages" "$scratch/"

# One run in a language: ITEM|X|Y|SECTION|KEY|TYPED|OPEN per line (the point
# in the window's coordinates, the entry a save must write; no KEY: only
# point; OPEN: a point clicked first, without the mode, to open a dialog).
run() {
  local language=$1 steps=$2
  cp "$scratch/languages/$language" "$scratch/before"
  export PROGRAM="$scratch/qml_demo" LANGUAGE="$language" STEPS="$steps" OUT="$out" FILE="$scratch/languages/$language" \
         BEFORE="$scratch/before" ML_TRANSLATOR_MODE=1
  xvfb-run -a -s "-screen 0 1280x800x24" bash -euc '
    "$PROGRAM" --language "$LANGUAGE" &
    pid=$!
    sleep 3
    window=$(xdotool search --onlyvisible --pid "$pid" --name "." | head -1)
    for w in $(xdotool search --onlyvisible --pid "$pid" --name "."); do
      # The program window is the one at the top left (the mode puts its own at the right).
      [ "$(xdotool getwindowgeometry "$w" | sed -n "s/.*Position: \([0-9]*\),.*/\1/p")" = 0 ] && window=$w
    done
    xdotool windowfocus --sync "$window"
    name=${LANGUAGE%.lg}
    status=0
    while IFS="|" read -r item x y section key typed open; do
      if [ -n "$open" ]; then xdotool mousemove --window "$window" ${open/,/ } click 1; sleep 1; fi
      xdotool keydown ctrl+shift
      xdotool mousemove --window "$window" "$x" "$y"; sleep 0.3
      xdotool mousemove --window "$window" "$((x + 1))" "$y"; sleep 0.6
      import -window root "$OUT/$name-point-$item.png"
      if [ -z "$key" ]; then xdotool keyup ctrl+shift; continue; fi
      xdotool click 1; sleep 0.8
      xdotool keyup ctrl+shift
      xdotool key ctrl+a; xdotool type --delay 40 "$typed"; sleep 0.6
      import -window root "$OUT/$name-edit-$item.png"
      xdotool key Return; sleep 1
      import -window root "$OUT/$name-saved-$item.png"
      python3 - "$BEFORE" "$FILE" "$section" "$key" "$typed" <<"PY" || status=1
import sys
before, after, section, key, typed = sys.argv[1:]
old = open(before, "rb").read().decode("utf-8").splitlines()
new = open(after, "rb").read().decode("utf-8").splitlines()
added = [l for l in new if l not in old]
removed = [l for l in old if l not in new]
current, found = "", False
for line in new:
    if line.startswith("["):
        current = line
    elif current == "[" + section + "]" and line == key + "=" + typed:
        found = True
ok = found and added == [key + "=" + typed] and len(removed) <= 1 and not [l for l in removed if not l.startswith(key + "=")]
print("saved [%s] %s=%s: %s (lines added %d, removed %d)" % (section, key, typed, "as typed" if ok else "WRONG", len(added), len(removed)))
sys.exit(0 if ok else 1)
PY
      xdotool key ctrl+shift+F12; sleep 0.5
      xdotool key alt+u; sleep 1
      import -window root "$OUT/$name-undone-$item.png"
      if cmp -s "$BEFORE" "$FILE"; then echo "undone: the file is as it was"; else echo "undone: the file DIFFERS"; status=1; fi
      xdotool windowfocus --sync "$window"
    done <<< "$STEPS"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    exit $status
  '
}

status=0
run Chinese.lg "heading|40|48|Context:Main|Files in this folder|这里的文件
status|20|380|MainWindow|status.text|一切就绪
dialog|170|183||||95,13" || status=1
run Arabic.lg "heading|500|48||| 
status|540|380|||" || status=1
echo "translator-mode-qml: pictures in $out"
exit $status
