#!/usr/bin/env bash
# Counts the tr() texts a program switches live, following only the
# README's lines (see README.md here). The program's own sources must have
# the lines already and be built with measure_switch.cpp added:
#
#   cmake -S SRC -B BUILD -DCMAKE_PREFIX_PATH=PREFIX \
#         -DMEASURE=$PWD/measure_switch.cpp -DMEASURE_INCLUDE=<checkout>/qt
#   scripts/tr-programs/measure.sh SRC BUILD PROGRAM [program arguments]
#
# Makes BUILD/languages/English.lg (lupdate, lgtool merge-ts, each source as
# its text) and Pseudo.lg (lgtool pseudo), starts the program offscreen and
# prints the count. Fetches nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src=$1 build=$2 program=$3
shift 3
lgtool=${LGTOOL:-$root/build/tools/lgtool/lgtool}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mkdir -p "$build/languages"
"$lupdate" -silent "$src" -ts "$build/app.ts"
rm -f "$build/languages/English.lg"
"$lgtool" merge-ts "$build/app.ts" --into "$build/languages/English.lg" --locale en >/dev/null
python3 "$here/fill_english.py" "$build/languages/English.lg"
"$lgtool" pseudo "$build/languages/English.lg" -o "$build/languages/Pseudo.lg" >/dev/null
cd "$build"
# WRAP: what the program runs under (dbus-run-session -- for a D-Bus tool).
# shellcheck disable=SC2086
ML_MEASURE_TS="$build/app.ts" QT_QPA_PLATFORM=offscreen timeout 60 ${WRAP:-} "./$program" "$@" 2>&1 | grep '^measure:'
