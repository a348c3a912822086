# Builds and runs the consumer project the way an adopter would, in one of
# two modes (cmake -DMODE=... -P run_consumer.cmake):
#   installed:  installs BUILD_DIR into WORK_DIR/prefix with cmake --install,
#               then configures the consumer with find_package from there;
#   subproject: configures the consumer with the source tree added through
#               add_subdirectory, GoogleTest and Google Benchmark made
#               unfindable, so the subproject cannot need them, and builds
#               the consumer and what it links, as cheaply as can be: CMake
#               has no way to take the objects BUILD_DIR compiled (only a
#               compiler cache could, and CI has none), so the three
#               libraries are compiled as unity sources (Qt's headers read
#               once per batch, not once per file) without optimisation.
# Inputs: MODE, SOURCE_DIR (checkout), BUILD_DIR (its build), WORK_DIR,
# GENERATOR, BUILD_TYPE, CXX_COMPILER, LAUNCHER (may be empty), BUILD_TYPE_FLAGS
# (the build's flags of that type, for the consumer against the installed copy).
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${result}): ${command}")
  endif()
endfunction()

# The consumer is built in WORK_DIR itself, which tests/CMakeLists.txt puts
# beside BUILD_DIR: the compiler then sees the same relative paths as in
# BUILD_DIR, and ccache (base_dir set) reuses the objects built there.
file(REMOVE_RECURSE ${WORK_DIR})
set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
# The subproject's libraries compile as unity sources without optimisation
# (see above); the consumer alone against the installed copy as the build
# compiled.
if(MODE STREQUAL "subproject")
  set(BUILD_TYPE_FLAGS -O0)
  list(APPEND configure -DCMAKE_UNITY_BUILD=ON)
endif()
if(BUILD_TYPE_FLAGS AND BUILD_TYPE)
  string(TOUPPER "${BUILD_TYPE}" build_type)
  list(APPEND configure "-DCMAKE_CXX_FLAGS_${build_type}=${BUILD_TYPE_FLAGS}")
endif()
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()

if(MODE STREQUAL "installed")
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
  # The installed package stands alone: it names no folder of the checkout
  # or of its build.
  file(GLOB_RECURSE package_files ${WORK_DIR}/prefix/*.cmake)
  foreach(package_file IN LISTS package_files)
    file(READ ${package_file} text)
    foreach(tree IN ITEMS ${SOURCE_DIR} ${BUILD_DIR})
      string(FIND "${text}" "${tree}/" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${package_file} names ${tree}")
      endif()
    endforeach()
  endforeach()
  run(${configure} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)

  # A program of Core alone finds the package where Qt and ICU are not found.
  set(core_dir ${WORK_DIR}/core-only)
  set(core_configure ${configure})
  foreach(option_and_value IN ITEMS "-S;${SOURCE_DIR}/tests/consumer/core_only" "-B;${core_dir}")
    list(GET option_and_value 0 option)
    list(GET option_and_value 1 value)
    list(FIND core_configure ${option} at)
    math(EXPR at "${at} + 1")
    list(REMOVE_AT core_configure ${at})
    list(INSERT core_configure ${at} ${value})
  endforeach()
  run(${core_configure} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix --no-warn-unused-cli
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON)
  run(${CMAKE_COMMAND} --build ${core_dir})
  run(${core_dir}/core_consumer)

  # The plain Qt program built without CMake, from the pkg-config file.
  file(GLOB_RECURSE pc_file ${WORK_DIR}/prefix/*/pkgconfig/multilanguages.pc)
  get_filename_component(pc_dir "${pc_file}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  execute_process(COMMAND pkg-config --cflags --libs multilanguages OUTPUT_VARIABLE pc_flags
                  RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config knows no multilanguages under ${WORK_DIR}/prefix")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
  # Shared libraries are found where pkg-config says they are.
  file(GLOB shared_core ${pc_dir}/../libMultiLanguagesCore.so)
  if(shared_core)
    execute_process(COMMAND pkg-config --variable=libdir multilanguages-core OUTPUT_VARIABLE pc_libdir
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND pc_flags -Wl,-rpath,${pc_libdir})
  endif()
  run(${CXX_COMPILER} -std=c++20 -fPIC ${SOURCE_DIR}/tests/consumer/qt_consumer.cpp -o ${WORK_DIR}/qt_consumer_pkgconfig
      ${pc_flags})
  run(${WORK_DIR}/qt_consumer_pkgconfig)
elseif(MODE STREQUAL "subproject")
  run(${configure} -DMULTILANGUAGES_SOURCE_DIR=${SOURCE_DIR}
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  # The subproject rule: nothing but the libraries was configured.
  file(STRINGS ${WORK_DIR}/CMakeCache.txt options REGEX "^MULTILANGUAGES_BUILD_[A-Z]+:BOOL=ON$")
  if(options)
    message(FATAL_ERROR "built as a subproject, these are on: ${options}")
  endif()
else()
  message(FATAL_ERROR "MODE must be installed or subproject, not '${MODE}'")
endif()

# The consumers and what they link; nothing else the tree defines.
run(${CMAKE_COMMAND} --build ${WORK_DIR} --target consumer qt_consumer quick_consumer)
run(${WORK_DIR}/consumer)
run(${WORK_DIR}/qt_consumer)
if(EXISTS ${WORK_DIR}/quick_consumer)
  run(${WORK_DIR}/quick_consumer)
endif()

# The plain Qt program carries no symbol of the form class library: none of
# the functions and data the library defines (its strong symbols; inline
# Qt code both instantiate is weak) is in the program.
function(defined_symbols file out)
  execute_process(COMMAND ${NM} --defined-only ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${file}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ [TDBR] [^\n]+" lines "${listing}")
  list(TRANSFORM lines REPLACE "^[0-9a-f]+ [TDBR] " "")
  # The linker's own marks of a program's or shared library's segments.
  list(FILTER lines EXCLUDE REGEX "^(__bss_start|_edata|_end|_init|_fini)$")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()
# Built as shared libraries, the program and the libraries it loads load no
# form library either.
execute_process(COMMAND ldd ${WORK_DIR}/qt_consumer OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
if(result EQUAL 0 AND loaded MATCHES "libMultiLanguagesUi")
  message(FATAL_ERROR "the plain Qt program loads the form library:\n${loaded}")
endif()
file(GLOB_RECURSE form_library ${WORK_DIR}/*libMultiLanguagesUi.a ${WORK_DIR}/*libMultiLanguagesUi.so)
list(FILTER form_library EXCLUDE REGEX "/CMakeFiles/")
if(NOT form_library)
  message(FATAL_ERROR "no form library (libMultiLanguagesUi.a) under ${WORK_DIR} to compare with")
endif()
list(GET form_library 0 form_library)
defined_symbols(${form_library} library_symbols)
defined_symbols(${WORK_DIR}/qt_consumer program_symbols)
list(REMOVE_DUPLICATES library_symbols)
list(REMOVE_DUPLICATES program_symbols)
list(LENGTH library_symbols library_count)
list(LENGTH program_symbols program_count)
# The symbols both define: those the union of the two lists has fewer.
set(both ${library_symbols} ${program_symbols})
list(REMOVE_DUPLICATES both)
list(LENGTH both union_count)
math(EXPR shared_count "${library_count} + ${program_count} - ${union_count}")
message(STATUS "qt_consumer: ${shared_count} of the form library's ${library_count} symbols")
if(shared_count GREATER 0)
  set(shared)
  foreach(symbol IN LISTS library_symbols)
    if(symbol IN_LIST program_symbols)
      list(APPEND shared ${symbol})
    endif()
  endforeach()
  list(JOIN shared "\n  " shown)
  message(FATAL_ERROR "the plain Qt program carries symbols of the form library:\n  ${shown}")
endif()
