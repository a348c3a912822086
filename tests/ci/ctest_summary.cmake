# scripts/ctest-summary.sh on real ctest runs: a tiny project with a
# passing, a failing, a skipped and an unstartable test, run by ctest into
# a JUnit file, must read "1 passed, 2 failed, 1 skipped" and exit 1; a
# passing run exits 0; a run that left no file counts as one failure.
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -DGENERATOR=<the build's> -P ctest_summary.cmake
# (the build's generator: a machine may have Ninja and no make)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/planted ${WORK_DIR}/passing)
file(WRITE ${WORK_DIR}/planted/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(planted NONE)
enable_testing()
add_test(NAME Passes COMMAND ${CMAKE_COMMAND} -E true)
add_test(NAME FailsOnPurpose COMMAND ${CMAKE_COMMAND} -E false)
# As gtest_discover_tests marks GoogleTest's GTEST_SKIP().
add_test(NAME SkipsOnPurpose COMMAND ${CMAKE_COMMAND} -E echo "[  SKIPPED ] on purpose")
set_tests_properties(SkipsOnPurpose PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME ProgramMissing COMMAND ${CMAKE_CURRENT_BINARY_DIR}/no-such-program)
]=])
file(WRITE ${WORK_DIR}/passing/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(passing NONE)
enable_testing()
add_test(NAME Passes COMMAND ${CMAKE_COMMAND} -E true)
]=])

function(run_summary expected_output expected_status)
  execute_process(COMMAND bash ${SOURCE_DIR}/scripts/ctest-summary.sh ${ARGN}
    OUTPUT_VARIABLE output RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT output STREQUAL expected_output OR NOT status EQUAL expected_status)
    message(FATAL_ERROR "ctest-summary.sh ${ARGN}\n gave (exit ${status}):\n${output}\n"
                        "expected (exit ${expected_status}):\n${expected_output}")
  endif()
endfunction()

foreach(project planted passing)
  execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${WORK_DIR}/${project} -B ${WORK_DIR}/${project}/build
    OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${project} project did not configure")
  endif()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --output-junit ${WORK_DIR}/${project}.xml
    WORKING_DIRECTORY ${WORK_DIR}/${project}/build OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
  if(project STREQUAL "planted" AND status EQUAL 0)
    message(FATAL_ERROR "ctest passed the planted failing test")
  endif()
endforeach()

run_summary("Planted: 1 passed, 2 failed, 1 skipped" 1 Planted ${WORK_DIR}/planted.xml)
run_summary("Passing: 1 passed, 0 failed, 0 skipped" 0 Passing ${WORK_DIR}/passing.xml)
# Two runs add up, as .ci/run's total does.
run_summary("Total: 2 passed, 2 failed, 1 skipped" 1 Total ${WORK_DIR}/planted.xml ${WORK_DIR}/passing.xml)
run_summary("Absent: no test result in ${WORK_DIR}/absent.xml (No such file or directory), counted as one failure
Absent: 1 passed, 1 failed, 0 skipped" 1 Absent ${WORK_DIR}/absent.xml ${WORK_DIR}/passing.xml)
file(REMOVE_RECURSE ${WORK_DIR})
