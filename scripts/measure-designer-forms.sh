#!/usr/bin/env bash
# Measures how much of real programs' Qt Designer forms switches language
# with the Qt layer's default rules (tools/form_switch), against the texts
# Qt's lupdate lists. Each PROGRAM is a folder of .ui files, or a git
# directory (a bare clone) whose HEAD's .ui files are taken. The forms are
# copied into a scratch folder outside this tree and never committed.
#
#   scripts/measure-designer-forms.sh [--build DIR] PROGRAM... [-- FORM-SWITCH-OPTIONS]
#
# e.g. scripts/measure-designer-forms.sh ~/src/qbittorrent/.git -- --forms
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
programs=()
extra=()
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    *) programs+=("$1"); shift ;;
  esac
done
if ((${#programs[@]} == 0)); then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
tool=$build/tools/form_switch/form-switch
[ -x "$tool" ] || { echo "no $tool: build the target form-switch (needs qt6-tools-dev)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folders=()
for program in "${programs[@]}"; do
  if [ -d "$program" ] && git --git-dir="$program" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    # A bare repository: its forms at HEAD, each named after its path.
    name=$(basename "$(cd "$program" && pwd)")
    [ "$name" = .git ] || [ "$name" = repo ] && name=$(basename "$(cd "$program/.." && pwd)")
    folder=$scratch/$name
    mkdir -p "$folder"
    git --git-dir="$program" ls-tree -r --name-only HEAD | grep '\.ui$' | while read -r form; do
      git --git-dir="$program" show "HEAD:$form" >"$folder/${form//\//_}"
    done
    echo "$name: forms of $(git --git-dir="$program" rev-parse HEAD)"
    folders+=("$folder")
  else
    folders+=("$program")
  fi
done
"$tool" "${extra[@]}" "${folders[@]}"
