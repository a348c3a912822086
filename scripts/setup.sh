#!/usr/bin/env bash
# Installs, through apt-get, the packages the build, the tests and the demo
# need -- only those that are missing, so a second run costs seconds.
# Extra package names given as arguments are installed too (scripts/fuzz.sh
# asks for clang this way; the normal build does not need it).
set -euo pipefail

# qt6-base-dev-tools brings uic for the example's Designer forms;
# qt6-l10n-tools lrelease and lconvert; qt6-translations-l10n Qt's own
# translations (dialog buttons in the window's language); python3 writes the
# benchmark report and valgrind counts its instructions; CLI11 and
# nlohmann-json build lgtool; gettext and libxml2-utils bring the PO and XML
# checkers the interchange tests run (msgfmt, msgcat, msgmerge, xmllint);
# qt6-tools-dev and libqt6opengl6-dev give QUiLoader, which loads Designer
# forms (the form-switch measurement, lgtool check --ui); acl brings setfacl
# and getfacl, which judge that a save keeps a file's access control list;
# python3-jsonschema validates check's SARIF output against its schema;
# libicu-dev gives CLDR's plural rules, each locale's writing direction and
# the languages' names; fonts-dejavu-core draws the English and Arabic demo texts; xdotool drives
# the translator mode for its pictures; translate-toolkit brings pofilter,
# which the planted-fault figures and bench/check_vs_pofilter.py compare
# lgtool check with, and the storage classes and converters translation
# platforms load PO and XLIFF through (the tr() round trips and sync's
# tests); qt6-declarative-dev and the qml6-module-* packages
# build the Qt Quick layer (quick/) and run the QML windows of its tests and
# of examples/qml_demo (the build leaves the layer out where they are missing);
# pkgconf reads the installed .pc files (the Consumer test builds a program
# from them).
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgtest-dev libgmock-dev
          libbenchmark-dev libcli11-dev nlohmann-json3-dev xvfb xauth fonts-wqy-microhei fonts-dejavu-core
          qt6-l10n-tools qt6-translations-l10n gettext libxml2-utils python3 valgrind
          qt6-tools-dev libqt6opengl6-dev acl python3-jsonschema libicu-dev xdotool translate-toolkit
          qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
          qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript pkgconf "$@")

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
