#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. The last
# line says "Linux: N passed, N failed, N skipped", counted from ctest's
# JUnit file (ctest-junit.xml in the build folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# The last run's result goes first: a build that fails leaves none behind.
rm -f "$build/ctest-junit.xml"
"$root/scripts/setup.sh"
# Warnings in our own code fail the build here and in CI.
"$root/scripts/build.sh" -DMULTILANGUAGES_WARNINGS_AS_ERRORS=ON
export QT_QPA_PLATFORM=offscreen
cd "$build"
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --output-junit "$build/ctest-junit.xml" || status=$?
"$root/scripts/ctest-summary.sh" Linux "$build/ctest-junit.xml" || status=1
exit $status
