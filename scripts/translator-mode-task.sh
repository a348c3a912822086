#!/usr/bin/env bash
# A translator's task in the translator mode, from the keyboard alone, on
# each shipped program, under a virtual display (Xvfb, no window manager)
# driven by xdotool: ten texts of different kinds are left out of a copy of
# the program's Chinese file and translated anew:
#
#   Ctrl+Shift+J            the editor on the first text that needs work
#   (type) Ctrl+Enter       saves it and goes on to the next, ten times
#                           (after the last, none is left: the editor closes)
#
# The ten texts of each program, in the order the mode offers them, and
# what the translator types, are in scripts/translator-task/PROGRAM.tsv
# (key, tab, translation). Then the file must hold exactly those ten
# entries more than before, each with what was typed. The keystrokes are
# counted (typed characters apart) and pictures taken:
#
#   PROGRAM.png                   the editor on the last text, in Chinese
#   tr_widgets_demo-arabic.png    the Qt example built with tr() in Arabic (mirrored), the mode's windows left to right
#   tr_widgets_demo-2x.png        the same at twice the scale (QT_SCALE_FACTOR=2, a 2560x1600 screen)
#   pictures/                     the mode's pictures per key and their index (ML_TRANSLATOR_PICTURES)
#   PROGRAM-N.png                 with TASK_STEPS=1, the screen as each text is typed (to find the order)
#
#   scripts/translator-mode-task.sh [OUT_DIR] [PROGRAM...]   (default: a new folder under /tmp, every program)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$(mktemp -d /tmp/translator-task.XXXXXX)}
shift || true
mkdir -p "$out"
"$root/scripts/setup.sh" imagemagick

# The programs: build target | program | its language files | its Chinese
# file | its options | how the program is brought to the texts (the
# question, the message box, ...) before the task, keystrokes not counted.
declare -A program files chinese options setup
program[tr_widgets_demo]=examples/tr_widgets_demo/tr_widgets_demo
files[tr_widgets_demo]=examples/tr_widgets_demo/languages
chinese[tr_widgets_demo]=Chinese.lg
options[tr_widgets_demo]="--languages . --language Chinese.lg --ask"
setup[tr_widgets_demo]='xdotool windowfocus --sync "$(xdotool search --name "^Orders$" | tail -1)"'
program[qt_widgets_demo]=examples/qt_widgets_demo/qt_widgets_demo
files[qt_widgets_demo]=examples/qt_widgets_demo/languages
chinese[qt_widgets_demo]=Chinese.lg
options[qt_widgets_demo]="--languages . --language Chinese.lg --message"
# The message box the program builds from [Strings] has the keyboard.
setup[qt_widgets_demo]='xdotool windowfocus --sync "$(window_of "$pid")"'
program[LangDemo]=app/LangDemo
files[LangDemo]=data
chinese[LangDemo]=简体中文.lg
options[LangDemo]=""
setup[LangDemo]='xdotool windowfocus --sync "$(window_of "$pid")"'
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(tr_widgets_demo qt_widgets_demo LangDemo)

status=0
for name in "${names[@]}"; do
  [ -n "${program[$name]:-}" ] || { echo "translator-mode-task: no program $name" >&2; exit 2; }
  cmake --build "$build" --target "$name" >/dev/null
  scratch=$(mktemp -d)
  cp "$root/${files[$name]}"/*.lg "$scratch/"
  task="$root/scripts/translator-task/$name.tsv"
  file="$scratch/${chinese[$name]}"
  # The ten entries leave the file (outside its [General] header).
  python3 - "$file" "$task" <<'EOF'
import sys
path, task = sys.argv[1:]
keys = [line.split("\t")[0] for line in open(task, encoding="utf-8").read().splitlines()]
lines = open(path, "rb").read().decode("utf-8").split("\r\n")
kept, section = [], ""
for line in lines:
    if line.startswith("["):
        section = line
    if section != "[General]" and any(line.startswith(key + "=") for key in keys):
        continue
    kept.append(line)
assert len(lines) - len(kept) == len(keys) == 10, "the shipped file changed: %d entries left out" % (len(lines) - len(kept))
open(path, "wb").write("\r\n".join(kept).encode("utf-8"))
EOF
  cp "$file" "$scratch/before"

  export PROGRAM="$build/${program[$name]}" OPTIONS="${options[$name]}" SETUP="${setup[$name]}" TASK="$task" \
         SHOT="$out/$name.png" PICTURES="$out/pictures/$name" KEYS="$out/$name-keystrokes.txt"
  (cd "$scratch" && ML_TRANSLATOR_MODE=1 xvfb-run -a -s "-screen 0 1280x800x24" bash -euc '
    window_of() { xdotool search --onlyvisible --pid "$1" | tail -1; }
    keys=0
    press() { xdotool key --clearmodifiers "$@"; keys=$((keys + $#)); sleep 0.5; }
    typed=0
    type_text() { xdotool type --delay 40 "$1"; typed=$((typed + ${#1})); sleep 0.3; }

    ML_TRANSLATOR_PICTURES="$PICTURES" "$PROGRAM" $OPTIONS &
    pid=$!
    sleep 3
    eval "$SETUP"
    sleep 1
    press ctrl+shift+j
    mapfile -t texts < <(cut -f2 "$TASK")
    for ((i = 0; i < ${#texts[@]}; i++)); do
      type_text "${texts[i]}"
      [ $i -lt $((${#texts[@]} - 1)) ] || import -window root "$SHOT"
      [ -z "${TASK_STEPS:-}" ] || import -window root "${SHOT%.png}-$i.png"
      press ctrl+Return
    done
    echo "keystrokes: $keys (besides $typed typed characters)" > "$KEYS"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  ')
  echo "$name: $(cat "$KEYS")"
  # Exactly the ten entries are new, each as typed; nothing else changed.
  diff "$scratch/before" "$file" > "$out/$name.diff" || true
  python3 - "$out/$name.diff" "$task" <<'EOF' || status=1
import sys
diff, task = sys.argv[1:]
lines = open(diff, encoding="utf-8").read().splitlines()
added = [line[2:].rstrip("\r") for line in lines if line.startswith("> ")]
removed = [line for line in lines if line.startswith("< ")]
print("entries added: %d, lines removed or changed: %d" % (len(added), len(removed)))
for line in added:
    print("  " + line)
wanted = {line.replace("\t", "=", 1) for line in open(task, encoding="utf-8").read().splitlines()}
wrong = [line for line in added if line not in wanted]
for line in wrong:
    print("  not as typed: " + line)
sys.exit(0 if len(added) == 10 and not removed and not wrong else 1)
EOF
  rm -rf "$scratch"
done

# The Qt example built with tr() in Arabic, and at twice the scale on a
# screen twice as large: the list, down two rows, the editor; a picture.
if [[ " ${names[*]} " == *" tr_widgets_demo "* ]]; then
  languages=$(mktemp -d)
  cp "$root"/examples/tr_widgets_demo/languages/*.lg "$languages/"
  export PROGRAM="$build/examples/tr_widgets_demo/tr_widgets_demo" LANGUAGES="$languages" OUT="$out" ML_TRANSLATOR_MODE=1
  open_third_row='
    "$PROGRAM" --languages "$LANGUAGES" --language "$1" --ask &
    pid=$!
    sleep 3
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$pid" | tail -1)"
    xdotool key ctrl+shift+F12; sleep 0.5
    xdotool key Down Down Return; sleep 0.8
    import -window root "$OUT/tr_widgets_demo-$2.png"
    xdotool key Escape
    kill "$pid"; wait "$pid" 2>/dev/null || true'
  xvfb-run -a -s "-screen 0 1280x800x24" bash -euc "$open_third_row" - Arabic.lg arabic
  QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x1600x24" bash -euc "$open_third_row" - Chinese.lg 2x
  rm -rf "$languages"
fi
echo "translator-mode-task: pictures and the diffs in $out"
exit $status
