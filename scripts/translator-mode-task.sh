#!/usr/bin/env bash
# A translator's task in the translator mode, from the keyboard alone,
# under a virtual display (Xvfb, no window manager) driven by xdotool:
# ten texts of the Qt example built with tr() (a window title, a menu, a
# menu item, a status tip, a tool bar title, a model's column header, a
# status bar message, a plural, and the two texts of its modal question)
# are left out of a copy of its Chinese file and translated anew:
#
#   Ctrl+Shift+J            the editor on the first text that needs work
#   (type) Ctrl+Enter       saves it and goes on to the next, ten times
#                           (after the last, none is left: the editor closes)
#
# Then the file must hold exactly those ten lines more than before. The
# keystrokes are counted (typed characters apart) and pictures taken:
#
#   translator-task-chinese.png   the editor over the question, in Chinese
#   translator-task-arabic.png    the same program in Arabic (mirrored), the mode's windows left to right
#   translator-task-2x.png        the same at twice the scale (QT_SCALE_FACTOR=2, a 2560x1600 screen)
#   pictures/                     the mode's pictures per key and their index (ML_TRANSLATOR_PICTURES)
#
#   scripts/translator-mode-task.sh [OUT_DIR]     (default: a new folder under /tmp)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$(mktemp -d /tmp/translator-task.XXXXXX)}
mkdir -p "$out"
"$root/scripts/setup.sh" imagemagick
cmake --build "$build" --target tr_widgets_demo >/dev/null
program="$build/examples/tr_widgets_demo/tr_widgets_demo"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root"/examples/tr_widgets_demo/languages/*.lg "$scratch/"

# The ten entries the task translates, and what the translator types.
python3 - "$scratch/Chinese.lg" <<'EOF'
import sys
path = sys.argv[1]
left_out = ["Orders=", "&File=", "&New order=", "Adds an empty order=", "Orders tool bar=", "Customer=",
            "Ready=", "%n order(s) selected[other]=", "Delete the selected orders?=",
            "Deleted orders cannot be restored.="]
data = open(path, "rb").read().decode("utf-8")
lines = data.split("\r\n")
kept = [line for line in lines if not any(line.startswith(key) for key in left_out)]
assert len(lines) - len(kept) == 10, "the shipped file changed: %d entries left out" % (len(lines) - len(kept))
open(path, "wb").write("\r\n".join(kept).encode("utf-8"))
EOF
cp "$scratch/Chinese.lg" "$scratch/Chinese.before"

export PROGRAM="$program" SCRATCH="$scratch" OUT="$out" ML_TRANSLATOR_MODE=1
# From any window of the program: the list, down two rows, the editor; a picture.
open_third_row='open_third_row() {
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$pid" | tail -1)"
    xdotool key ctrl+shift+F12; sleep 0.5
    xdotool key Down Down Return; sleep 0.8
    import -window root "$OUT/translator-task-$1.png"
    xdotool key Escape
    kill "$pid"; wait "$pid" 2>/dev/null || true
  }'
export OPEN_THIRD_ROW="$open_third_row"
xvfb-run -a -s "-screen 0 1280x800x24" bash -euc '
  eval "$OPEN_THIRD_ROW"
  keys=0
  press() { xdotool key --clearmodifiers "$@"; keys=$((keys + $#)); sleep 0.5; }
  typed=0
  type_text() { xdotool type --delay 40 "$1"; typed=$((typed + ${#1})); sleep 0.3; }

  ML_TRANSLATOR_PICTURES="$OUT/pictures" "$PROGRAM" --languages "$SCRATCH" --language Chinese.lg --ask &
  pid=$!
  sleep 3
  # The question has the keyboard, as when the program asks.
  xdotool windowfocus --sync "$(xdotool search --name "^Orders$" | tail -1)"
  sleep 0.3
  press ctrl+shift+j
  for text in "订单" "文件(&F)" "新建订单(&N)" "添加一个空订单" "订单工具栏" "客户" "就绪" "已选择 %n 个订单" \
              "删除所选订单吗？"; do
    type_text "$text"
    press ctrl+Return
  done
  type_text "删除的订单无法恢复。"
  import -window root "$OUT/translator-task-chinese.png"
  press ctrl+Return
  echo "keystrokes: $keys (besides $typed typed characters)" > "$OUT/keystrokes.txt"
  kill "$pid"; wait "$pid" 2>/dev/null || true

  # The same program in Arabic, the editor open.
  "$PROGRAM" --languages "$SCRATCH" --language Arabic.lg --ask &
  pid=$!
  sleep 3
  open_third_row arabic
'
# Twice the scale on a screen twice as large.
xvfb-run -a -s "-screen 0 2560x1600x24" bash -euc '
  eval "$OPEN_THIRD_ROW"
  QT_SCALE_FACTOR=2 "$PROGRAM" --languages "$SCRATCH" --language Chinese.lg --ask &
  pid=$!
  sleep 3
  open_third_row 2x
'
cat "$out/keystrokes.txt"
# Exactly the ten entries are new; nothing else changed.
diff "$scratch/Chinese.before" "$scratch/Chinese.lg" > "$out/changes.diff" || true
python3 - "$out/changes.diff" <<'EOF'
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
added = [line[2:] for line in lines if line.startswith("> ")]
removed = [line for line in lines if line.startswith("< ")]
print("entries added: %d, lines removed or changed: %d" % (len(added), len(removed)))
for line in added:
    print("  " + line)
sys.exit(0 if len(added) == 10 and not removed else 1)
EOF
echo "translator-mode-task: pictures and the diff in $out"
