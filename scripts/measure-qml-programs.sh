#!/usr/bin/env bash
# Measures how much of public Qt Quick Controls programs switches language
# by the few lines of docs/qt-quick.md: Qt's own examples "texteditor",
# "wearable" and "contactlist" as Qt 6.4.2 ships them (taken from a git directory of
# qtdeclarative), each built against this tree's installed package with a
# switcher added to its main(). Their texts are listed by lupdate, made a
# language file by lgtool merge-ts, given a marked copy of each source text,
# and the window (and each page of the wearable's stack) is switched to it live;
# every text shown that is one of the program's (a source text lupdate
# lists, or one that switched) is counted, and those that stayed are named;
# the data a window shows (a model's names) is counted apart.
#
#   scripts/measure-qml-programs.sh QTDECLARATIVE_GIT_DIR [--build DIR]
#
# The programs are copied into a scratch folder outside this tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
git_dir=${1:?usage: $0 QTDECLARATIVE_GIT_DIR [--build DIR]}
build=$root/build
[ "${2:-}" = --build ] && build=$3
tag=v6.4.2
scratch=$(mktemp -d)
[ -n "${ML_MEASURE_KEEP:-}" ] || trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
# The text editor's file dialogs and settings.
"$root/scripts/setup.sh" qml6-module-qt-labs-platform qml6-module-qtcore
lupdate=/usr/lib/qt6/bin/lupdate
lgtool=$build/tools/lgtool/lgtool

# program  target  main source  pages folder (resource) or -. (The
# gallery's texts are no qsTr() texts: plain literals, which neither Qt's
# path nor this one translates.)
programs=(
  "texteditor texteditorexample texteditor.cpp -"
  "wearable wearable wearable.cpp /qml"
  "contactlist contactlistexample main.cpp -"
)
for entry in "${programs[@]}"; do
  read -r name target main pages <<<"$entry"
  src=$scratch/$name
  mkdir -p "$src"
  git --git-dir="$git_dir" archive "$tag" "examples/quickcontrols2/$name" | tar -x -C "$scratch"
  mv "$scratch/examples/quickcontrols2/$name"/* "$src"/
  # The few lines: a switcher in main(), the library linked.
  python3 - "$src/$main" "$src/CMakeLists.txt" "$target" "$root/scripts/measure-qml/measure_texts.h" <<'PY'
import sys, re
main, cmake, target, header = sys.argv[1:]
s = open(main).read()
s = '#include "%s"\n' % header + s
s = re.sub(r'(engine\.load\([^;]*\);)', r'\1\n    ml::LanguageSwitcher switcher;\n    return measure::run(engine, switcher);', s, count=1)
open(main, 'w').write(s)
c = open(cmake).read()
c += '\nfind_package(MultiLanguages REQUIRED)\ntarget_link_libraries(%s PRIVATE MultiLanguages::QtQuick)\n' % target
open(cmake, 'w').write(c)
PY
  # The texts, and a language file whose every text is marked.
  mapfile -t qmls < <(find "$src" -name '*.qml' -not -path '*/designer/*')
  "$lupdate" -silent "${qmls[@]}" -ts "$scratch/$name.ts" >/dev/null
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
import sys, xml.etree.ElementTree as ET
sources = {m.findtext('source') for m in ET.parse(sys.argv[1]).iter('message')}
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(sorted(s.replace('&', '') for s in sources if s)) + '\n')
PY
  cmake -S "$src" -B "$scratch/$name-build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
  cmake --build "$scratch/$name-build" >/dev/null
  echo "== $name ($tag)"
  pages_dir=""
  [ "$pages" != - ] && pages_dir=":$pages"
  QT_QPA_PLATFORM=offscreen ML_MEASURE_ENGLISH="$scratch/$name-English.lg" ML_MEASURE_FILE="$scratch/$name-Pseudo.lg" \
    ML_MEASURE_SOURCES="$scratch/$name-sources.txt" \
    ML_MEASURE_PAGES="$pages_dir" "$scratch/$name-build/$target" 2>"$scratch/$name.log" || { echo "$name failed:"; tail -5 "$scratch/$name.log"; }
done
