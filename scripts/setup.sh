#!/usr/bin/env bash
# Installs, through apt-get, the packages the build, the tests and the demo
# need -- only those that are missing, so a second run costs seconds.
# Extra package names given as arguments are installed too (scripts/fuzz.sh
# asks for clang this way; the normal build does not need it).
set -euo pipefail

# qt6-l10n-tools brings lrelease, python3 writes the benchmark report and
# valgrind counts its instructions.
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth fonts-wqy-microhei qt6-l10n-tools python3 valgrind "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: run as root to install packages" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
