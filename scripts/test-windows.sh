#!/usr/bin/env bash
# Cross-builds the non-visual library (platform/core) and its tests for
# 64-bit Windows with MinGW-w64 and runs them under Wine, headless, each
# test case as its own Windows process. Installs what is missing, as
# setup.sh does. Builds into build-windows/ (or $WINDOWS_BUILD_DIR), with
# a Wine prefix of its own inside it, made anew when absent.
#
# The last line says "Windows (Wine): N passed, N failed, N skipped".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
# The last run's result goes first: a build that fails leaves none behind.
rm -f "$build/ctest-junit.xml"
# The POSIX-thread variant of the compiler: its C++ library has std::thread.
"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine64 googletest
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DMULTILANGUAGES_CORE_ONLY=ON -DMULTILANGUAGES_WARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all
# Wine stores the programs' UTF-16 names in the Unix file system in the
# locale's encoding: without a UTF-8 locale (a fresh system or a container
# sets none) no name outside ASCII can be made.
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
# Wine makes its prefix on the first start (some seconds); done once here
# so that the tests, started two at a time, find it ready.
"$wine" wineboot --init >/dev/null 2>&1
# The Wine server lives on between the tests' processes; stopped at the end.
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT

cd "$build"
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --output-junit "$build/ctest-junit.xml" || status=$?
"$root/scripts/ctest-summary.sh" "Windows (Wine)" "$build/ctest-junit.xml" || status=1
exit $status
