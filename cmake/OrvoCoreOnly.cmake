# The build of the non-visual libraries alone (MULTILANGUAGES_CORE_ONLY):
# platform/core, model/ and their tests in tests/core and tests/model, nothing that needs
# Qt. GoogleTest comes from the system or, where the system has none for
# the target (a cross build), from its sources (Debian's googletest
# package: /usr/src/googletest).
include(OrvoInstall)
add_subdirectory(platform/core)
add_subdirectory(model)
if(NOT MULTILANGUAGES_BUILD_TESTS)
  multilanguages_tree_warnings(${PROJECT_SOURCE_DIR})
  return()
endif()

enable_testing()
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(ORVO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built when the system has no GoogleTest")
  if(NOT EXISTS ${ORVO_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest for this target and none at ORVO_GOOGLETEST_SOURCE=${ORVO_GOOGLETEST_SOURCE}")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ORVO_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(_library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${_library})
      add_library(GTest::${_library} ALIAS ${_library})
    endif()
  endforeach()
endif()
include(GoogleTest)
include(${PROJECT_SOURCE_DIR}/tests/test_dir.cmake)
orvo_add_test_dir(core orvo_core ${ORVO_TEST_MAIN})
orvo_add_test_dir(model orvo_model ${ORVO_TEST_MAIN})
multilanguages_tree_warnings(${PROJECT_SOURCE_DIR})
