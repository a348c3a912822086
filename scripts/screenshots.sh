#!/usr/bin/env bash
# Remakes the pictures of the README, docs/demo-chinese.png,
# docs/demo-english.png and docs/demo-arabic.png, through the demo
# command's screenshot path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/docs"
DEMO_SCREENSHOT="$root/docs/demo-chinese.png" env -u DISPLAY -u WAYLAND_DISPLAY bash "$root/scripts/demo.sh"
DEMO_SCREENSHOT="$root/docs/demo-english.png" DEMO_LANGUAGE=English \
  env -u DISPLAY -u WAYLAND_DISPLAY bash "$root/scripts/demo.sh"
DEMO_SCREENSHOT="$root/docs/demo-arabic.png" DEMO_LANGUAGE=العربية \
  env -u DISPLAY -u WAYLAND_DISPLAY bash "$root/scripts/demo.sh"
