#!/usr/bin/env bash
# Measures how much of Qt Quick Controls programs switches language by the
# few lines of docs/qt-quick.md: public programs (Slate, ...) and Qt's own
# examples "texteditor", "wearable" and "contactlist" as Qt 6.4.2 ships them,
# each at the commit named below, built against this tree's installed
# package with a switcher added to its main(). Their texts are listed by
# lupdate, made a language file by lgtool merge-ts, given a marked copy of
# each source text, and the window (and each page of a stack given below) is
# switched to it live; every text shown that is one of the program's (a
# source text lupdate lists, or one that switched) is counted, and those
# that stayed are named; the data a window shows (a model's names) is
# counted apart. A program that ships a translation is also switched to it
# (merge-ts of its .ts file) for the pictures.
#
#   scripts/measure-qml-programs.sh [--mirrors DIR] [--build DIR] [--shots DIR] [NAME...]
#
# --mirrors: a folder of bare git directories, OWNER+NAME/repo (a repository
# missing there is cloned from GitHub); --shots: where the pictures of each
# program's first view go (NAME-english.png, NAME-switched.png). The
# programs are built in a scratch folder outside this tree; nothing of them
# is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build mirrors="" shots=""
only=()
while [ $# -gt 0 ]; do
  case $1 in
    --mirrors) mirrors=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --shots) shots=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    *) only+=("$1"); shift ;;
  esac
done
scratch=$(mktemp -d)
[ -n "${ML_MEASURE_KEEP:-}" ] || trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
# The text editor's file dialogs and settings; Slate's Qt.labs modules;
# Raspberry Pi Imager's libraries.
"$root/scripts/setup.sh" qml6-module-qt-labs-platform qml6-module-qtcore qml6-module-qt-labs-settings \
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-shapes \
  libarchive-dev libcurl4-gnutls-dev libdrm-dev qt6-svg-dev
lupdate=/usr/lib/qt6/bin/lupdate
lgtool=$build/tools/lgtool/lgtool

# A bare git directory of a GitHub repository.
git_dir() {
  local mirrored="$mirrors/${1/\//+}/repo" cloned="$scratch/git/${1/\//+}"
  if [ -n "$mirrors" ] && [ -d "$mirrored" ]; then echo "$mirrored"; return; fi
  [ -d "$cloned" ] || git clone -q --bare "https://github.com/$1.git" "$cloned"
  echo "$cloned"
}

# name  repository  commit  folder in it  target  main source  pages folder
# (resource) or -  translation shipped (.ts) or -  submodules (path=repo@commit,
# comma-separated) or -  the pop-up pictured open or -.
# Slate at the last commit that builds with Qt 6.2 to 6.4 (its next one asks
# for 6.5); Raspberry Pi Imager at its last release for any Qt 6 (1.9 asks
# for 6.7). The gallery example was left out: its texts are plain literals,
# which neither Qt's path nor this one translates.
programs=(
  "slate mitchcurtis/slate 8af08ffcc3242dc3487ec7aa2691ef67236affdb . app app/main.cpp - translations/slate_zh_CN.ts lib/3rdparty/gif-h=mitchcurtis/gif-h@7373cfa720e3126c6063c2827783ad0fdf29ffe7 optionsDialog"
  "rpi-imager raspberrypi/rpi-imager v1.8.5 src rpi-imager main.cpp - i18n/rpi-imager_de.ts - -"
  "texteditor qt/qtdeclarative v6.4.2 examples/quickcontrols2/texteditor texteditorexample texteditor.cpp - - - -"
  "wearable qt/qtdeclarative v6.4.2 examples/quickcontrols2/wearable wearable wearable.cpp /qml - - -"
  "contactlist qt/qtdeclarative v6.4.2 examples/quickcontrols2/contactlist contactlistexample main.cpp - - - -"
)
for entry in "${programs[@]}"; do
  read -r name repo commit folder target main pages shipped submodules popup <<<"$entry"
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then continue; fi
  src=$scratch/$name
  mkdir -p "$src" "$scratch/unpack-$name"
  git --git-dir="$(git_dir "$repo")" archive "$commit" "$folder" | tar -x -C "$scratch/unpack-$name"
  cp -a "$scratch/unpack-$name/$folder/." "$src"/
  if [ "$submodules" != - ]; then
    IFS=, read -ra subs <<<"$submodules"
    for sub in "${subs[@]}"; do
      path=${sub%%=*} at=${sub#*=}
      mkdir -p "$src/$path"
      git --git-dir="$(git_dir "${at%@*}")" archive "${at#*@}" | tar -x -C "$src/$path"
    done
  fi
  # A program whose build asks git for its version is a repository again.
  git -C "$src" init -q && git -C "$src" add -A && git -C "$src" -c user.name=m -c user.email=m@m commit -qm import
  # The few lines: a switcher in main(), after the window is loaded, and
  # the library linked.
  python3 - "$src/$main" "$src" "$target" "$root/scripts/measure-qml/measure_texts.h" <<'PY'
import sys, re, pathlib
main, src, target, header = sys.argv[1:]
s = open(main).read()
s = '#include "%s"\n' % header + s
lines = '\n    ml::LanguageSwitcher switcher;\n    return measure::run(%s, switcher);\n'
# The engine, named where the program checks that its window loaded, else
# where it loads it; the lines go where the program would run its event
# loop, once everything of its own is set up.
checked = re.search(r'if \((\w+(?:\.\w+\(\))?)(?:\.|->)rootObjects\(\)\.isEmpty\(\)\)\s*return [^;]*;', s)
loaded = checked or re.search(r'(\w+)\.load\([^;]*\);', s)
assert loaded, 'no engine load in ' + main
run = re.compile(r'^[^\n]*\b\w+(?:\.|->)exec\(\)', re.M).search(s, loaded.end())
at = run.start() if run else loaded.end()
s = s[:at] + lines % loaded.group(1) + s[at:]
open(main, 'w').write(s)
# The CMakeLists.txt that makes the target (imported targets are seen only
# in the folder that finds them); the top one when it is made under a
# variable's name.
made = re.compile(r'(qt_)?add_executable\(\s*%s\b' % re.escape(target))
cmake = next((p for p in sorted(pathlib.Path(src).rglob('CMakeLists.txt')) if made.search(p.read_text())),
             pathlib.Path(src, 'CMakeLists.txt'))
c = open(cmake).read()
c += '\nfind_package(MultiLanguages REQUIRED)\ntarget_link_libraries(%s PRIVATE MultiLanguages::QtQuick)\n' % target
open(cmake, 'w').write(c)
PY
  # The texts, and a language file whose every text is marked.
  mapfile -t qmls < <(find "$src" -name '*.qml' -not -path '*/designer/*' -not -path '*/tests/*')
  "$lupdate" -silent "${qmls[@]}" -ts "$scratch/$name.ts" >/dev/null 2>&1
  "$lgtool" merge-ts "$scratch/$name.ts" --into "$scratch/$name-English.lg" --locale en >/dev/null
  python3 - "$scratch/$name-English.lg" "$scratch/$name-Pseudo.lg" <<'PY'
import sys, re
english, pseudo = sys.argv[1:]
out = []
for line in open(english, encoding='utf-8').read().splitlines():
    if '=' in line and not line.startswith('[') and not line.startswith(('Title=', 'Locale=', 'Font')):
        key = line.split('=', 1)[0]
        source = re.sub(r'\[(zero|one|two|few|many|other)\]$', '', key).split('|', 1)[0]
        line = key + '=‹' + source + '›'
    out.append(line)
open(pseudo, 'w', encoding='utf-8').write('\r\n'.join(out) + '\r\n')
PY
  # The program's own texts, to tell them from the data it shows.
  python3 - "$scratch/$name.ts" "$scratch/$name-sources.txt" <<'PY'
import sys, os, xml.etree.ElementTree as ET
files = {}
for m in ET.parse(sys.argv[1]).iter('message'):
    source = (m.findtext('source') or '').replace('&', '')
    if source:
        files.setdefault(source, set()).update(os.path.basename(l.get('filename')) for l in m.iter('location'))
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    for source in sorted(files):
        out.write('\t'.join([source.replace('\n', ' ')] + sorted(files[source])) + '\n')
PY
  shot_file=""
  if [ "$shipped" != - ]; then
    shot_file=$scratch/$name-$(basename "$shipped" .ts).lg
    "$lgtool" merge-ts "$src/$shipped" --into "$shot_file" >/dev/null
  fi
  cmake -S "$src" -B "$scratch/$name-build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" -DENABLE_TESTING=OFF >/dev/null
  nice cmake --build "$scratch/$name-build" -j4 >/dev/null
  echo "== $name ($repo at ${commit:0:12})"
  pages_dir=""
  [ "$pages" != - ] && pages_dir=":$pages"
  binary=$(find "$scratch/$name-build" -type f -name "$target" -perm -u+x | head -1)
  QT_QPA_PLATFORM=${ML_MEASURE_PLATFORM:-offscreen} ML_MEASURE_ENGLISH="$scratch/$name-English.lg" ML_MEASURE_FILE="$scratch/$name-Pseudo.lg" \
    ML_MEASURE_SOURCES="$scratch/$name-sources.txt" ML_MEASURE_PAGES="$pages_dir" \
    ML_MEASURE_SHOTS="${shots:+$shots/$name}" ML_MEASURE_SHOT_FILE="$shot_file" \
    ML_MEASURE_SHOT_POPUP="${popup#-}" \
    "$binary" 2>"$scratch/$name.log" || { echo "$name failed:"; tail -5 "$scratch/$name.log"; }
done
