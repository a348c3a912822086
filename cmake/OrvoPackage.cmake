# The Debian package (scripts/package.sh runs `cpack -G DEB`): one package
# with the libraries, headers, CMake package, tools, the demo with its
# language files and its launcher, for the Qt 6 of Debian 12.
set(CPACK_PACKAGE_NAME multilanguages)
set(CPACK_PACKAGE_VENDOR "MultiLanguages developers")
set(CPACK_PACKAGE_CONTACT "MultiLanguages developers <maintainers@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Switch the texts of a running Qt window between languages")
set(CPACK_PACKAGE_DESCRIPTION
    "Language components for Qt 6 Widgets programs: TMultiLanguages applies a plain INI language file to a window, TGenLangFile writes a window's texts into one. With headers, static libraries, the CMake package MultiLanguages and the demonstration program multilanguages-demo.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The programs need Qt's widget libraries and ICU (plural rules), lgtool
# also Qt's form loader; building against the CMake package needs Qt's and
# ICU's development files (find_dependency); the demo's Chinese texts need
# a font that has the glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6uitools6 (>= 6.4), libqt6openglwidgets6 (>= 6.4), libicu72, libstdc++6 (>= 12), libc6")
# MultiLanguages::QtQuick needs Qt Quick's development files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-base-dev (>= 6.4), libicu-dev, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-declarative-dev (>= 6.4)")
# Static libraries and programs without their debug information.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
include(CPack)
