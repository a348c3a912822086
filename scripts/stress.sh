#!/usr/bin/env bash
# Runs the stress tests (a 50 MB language file, a million keys, a TS file of
# a million messages merged), which the
# normal test run skips, and prints how long they took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen ORVO_STRESS=1
cd "$build"
start=$(date +%s)
ctest --output-on-failure -R '^Stress' --timeout 1200
echo "stress: $(($(date +%s) - start)) s"
