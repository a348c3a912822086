# One test program per folder of tests (orvo_add_test_dir): every test
# case is its own CTest entry, run headless under Qt's offscreen platform.
# Used by the full build (tests/CMakeLists.txt) and the build of the
# non-visual library alone (cmake/OrvoCoreOnly.cmake).
set(ORVO_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The main of test programs without Qt, which can start themselves again as
# child processes playing a role (support/child_process.h).
set(ORVO_TEST_MAIN ${ORVO_TESTS_DIR}/support/test_main.cpp)

# Test programs of a cross build run under Wine, which shows the build
# machine's "/" as drive Z:.
set(ORVO_HOST_ROOT "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(ORVO_HOST_ROOT "Z:")
endif()

function(orvo_add_test_dir dir)
  file(GLOB _sources CONFIGURE_DEPENDS ${ORVO_TESTS_DIR}/${dir}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  # Extra arguments are libraries, or source files (a shared main).
  set(_libs)
  foreach(_arg ${ARGN})
    if(_arg MATCHES "\\.cpp$")
      list(APPEND _sources ${_arg})
    else()
      list(APPEND _libs ${_arg})
    endif()
  endforeach()
  # Tests of what only POSIX systems have (extended attributes, bind
  # mounts) stay out of other systems' builds.
  if(WIN32)
    list(FILTER _sources EXCLUDE REGEX "_posix_test\\.cpp$")
  endif()
  # Tests of what ICU gives, where the library is built without it.
  if(NOT ORVO_HAVE_ICU)
    list(FILTER _sources EXCLUDE REGEX "_icu_test\\.cpp$")
  endif()
  set(_target tests_${dir})
  add_executable(${_target} ${_sources} ${ORVO_TESTS_DIR}/support/child_process.cpp)
  target_link_libraries(${_target} PRIVATE ${_libs} GTest::gtest GTest::gmock)
  # The test code itself needs no heavy optimising; the libraries it tests
  # keep their build type's flags. This takes a third off the tests' build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${_target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  endif()
  target_include_directories(${_target} PRIVATE ${ORVO_TESTS_DIR}/support)
  target_compile_definitions(${_target} PRIVATE ORVO_DATA_DIR="${ORVO_HOST_ROOT}${PROJECT_SOURCE_DIR}/data"
                                                ORVO_SOURCE_DIR="${ORVO_HOST_ROOT}${PROJECT_SOURCE_DIR}"
                                                ORVO_FIXTURE_DIR="${ORVO_HOST_ROOT}${ORVO_TESTS_DIR}/fixtures")
  gtest_discover_tests(${_target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
