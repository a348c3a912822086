#!/usr/bin/env bash
# Builds the Debian package build-package/multilanguages_<version>_amd64.deb
# with CPack: the libraries, headers and CMake package, the tools, the demo
# with its language files and the launcher multilanguages-demo. Install it
# with: apt-get install ./build-package/multilanguages_<version>_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PACKAGE_BUILD_DIR:-$root/build-package}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DMULTILANGUAGES_BUILD_TESTS=OFF -DMULTILANGUAGES_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
# CPack's archive library stores the file names in the locale's encoding:
# without a UTF-8 locale it cannot store the demo's العربية.lg.
(cd "$build" && LC_ALL=C.UTF-8 cpack -G DEB)
ls "$build"/*.deb
