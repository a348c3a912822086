# How a library of this project becomes usable from other programs, in one
# call per library:
#
#   orvo_install_library(TARGET orvo_core EXPORT_NAME Core HEADERS ${headers} [INTERNAL name.h...])
#
# - MultiLanguages::<EXPORT_NAME> exists in this tree as an ALIAS, so a
#   program that adds this tree with add_subdirectory() links the same name
#   as one that uses find_package(MultiLanguages).
# - HEADERS is the explicit list of the headers a program may include: the
#   library's file sets (FILE_SET HEADERS), installed into
#   <prefix>/include/MultiLanguages/; the others are internal and stay in
#   the source tree. They are also copied (at configure time) into
#   <build>/include/MultiLanguages/, and that folder's parent is on the
#   library's include path, so `#include <MultiLanguages/forms.h>` works in
#   the build tree (and for a project that adds this tree) exactly as it
#   does after installing. The headers include
#   each other by plain name ("object.h"), which resolves inside that one
#   flat folder.
# - With MULTILANGUAGES_INSTALL on, the library joins the export set
#   MultiLanguagesTargets and its headers go to <prefix>/include/MultiLanguages/.
#
# Every header given here is also compiled alone by the test build (see
# tests/headers/), so a library only lists headers a user may include.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(ORVO_HEADER_FOLDER MultiLanguages)
set(ORVO_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)

function(orvo_install_library)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;EXPORT_NAME" "HEADERS;INTERNAL")
  if(NOT arg_TARGET OR NOT arg_EXPORT_NAME)
    message(FATAL_ERROR "orvo_install_library: TARGET and EXPORT_NAME are required")
  endif()
  add_library(MultiLanguages::${arg_EXPORT_NAME} ALIAS ${arg_TARGET})
  # Installed as libMultiLanguages<EXPORT_NAME>.a (or .so with
  # BUILD_SHARED_LIBS), a name no other library uses. While the version is
  # 0.x a minor step may change the interface, so the shared libraries'
  # SONAME carries major.minor (libMultiLanguagesCore.so.0.2).
  set_target_properties(${arg_TARGET} PROPERTIES EXPORT_NAME ${arg_EXPORT_NAME}
    OUTPUT_NAME MultiLanguages${arg_EXPORT_NAME}
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

  get_target_property(_type ${arg_TARGET} TYPE)
  set(_scope PUBLIC)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_scope INTERFACE)
  endif()
  target_include_directories(${arg_TARGET} ${_scope}
    $<BUILD_INTERFACE:${ORVO_BUILD_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

  # The headers are the target's file sets, one per folder (a file set's
  # files install relative to its folder, so all land in one flat folder).
  set(_sources)
  set(_folders)
  foreach(_header IN LISTS arg_HEADERS)
    get_filename_component(_header ${_header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(_name ${_header} NAME)
    get_filename_component(_folder ${_header} DIRECTORY)
    # configure_file re-runs when the header changes, so the copy follows it.
    configure_file(${_header} ${ORVO_BUILD_INCLUDE_DIR}/${ORVO_HEADER_FOLDER}/${_name} COPYONLY)
    list(APPEND _sources ${_header})
    list(FIND _folders ${_folder} _at)
    if(_at EQUAL -1)
      list(LENGTH _folders _at)
      list(APPEND _folders ${_folder})
    endif()
    list(APPEND _in_folder_${_at} ${_header})
  endforeach()
  # Every header in those folders is either installed or named INTERNAL,
  # so a new header is not left out of the install unnoticed.
  foreach(_folder IN LISTS _folders)
    file(GLOB _present CONFIGURE_DEPENDS ${_folder}/*.h)
    foreach(_header IN LISTS _present)
      get_filename_component(_name ${_header} NAME)
      if(NOT _header IN_LIST _sources AND NOT _name IN_LIST arg_INTERNAL)
        message(FATAL_ERROR "${_header} is neither installed nor internal: add it to HEADERS or INTERNAL "
                            "of orvo_install_library(TARGET ${arg_TARGET})")
      endif()
    endforeach()
  endforeach()
  set(_install_sets)
  list(LENGTH _folders _count)
  if(_count GREATER 0)
    math(EXPR _last "${_count} - 1")
    foreach(_at RANGE ${_last})
      list(GET _folders ${_at} _folder)
      set(_set headers)
      if(_at GREATER 0)
        set(_set headers_${_at})
      endif()
      target_sources(${arg_TARGET} ${_scope} FILE_SET ${_set} TYPE HEADERS BASE_DIRS ${_folder}
                     FILES ${_in_folder_${_at}})
      list(APPEND _install_sets FILE_SET ${_set} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${ORVO_HEADER_FOLDER}
           COMPONENT Development)
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY ORVO_PUBLIC_HEADERS ${_sources})
  set_property(GLOBAL APPEND PROPERTY ORVO_PUBLIC_LIBRARIES ${arg_TARGET})

  if(MULTILANGUAGES_INSTALL)
    install(TARGETS ${arg_TARGET} EXPORT MultiLanguagesTargets
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
      ${_install_sets})
  endif()
endfunction()

# A command-line program users run: installed into bin/ with MULTILANGUAGES_INSTALL on.
function(orvo_install_program target)
  if(MULTILANGUAGES_INSTALL)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  endif()
endfunction()

# The CMake package: MultiLanguagesConfig.cmake, its version file and the
# exported targets, under <prefix>/lib/cmake/MultiLanguages/. Called once,
# after every library joined the export set.
function(orvo_install_package)
  if(NOT MULTILANGUAGES_INSTALL)
    return()
  endif()
  include(CMakePackageConfigHelpers)
  set(_dir ${CMAKE_INSTALL_LIBDIR}/cmake/MultiLanguages)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/MultiLanguagesConfig.cmake.in
    ${PROJECT_BINARY_DIR}/MultiLanguagesConfig.cmake INSTALL_DESTINATION ${_dir})
  # 0.x versions: a minor step may change the interface, so 0.2 accepts
  # only 0.2.x. From 1.0 on this becomes SameMajorVersion.
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/MultiLanguagesConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(EXPORT MultiLanguagesTargets NAMESPACE MultiLanguages:: DESTINATION ${_dir}
    COMPONENT Development)
  install(FILES ${PROJECT_BINARY_DIR}/MultiLanguagesConfig.cmake
    ${PROJECT_BINARY_DIR}/MultiLanguagesConfigVersion.cmake DESTINATION ${_dir}
    COMPONENT Development)

  # pkg-config files for builds without CMake: multilanguages-core (no Qt)
  # and multilanguages (all). Their prefix is found from where they lie, so
  # an installed tree can move.
  set(_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  string(REGEX REPLACE "[^/]+" ".." ML_PC_PREFIX_FROM_PCDIR "${_pc_dir}")
  foreach(_pc multilanguages-core multilanguages)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/${_pc}.pc.in ${PROJECT_BINARY_DIR}/${_pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${_pc}.pc DESTINATION ${_pc_dir} COMPONENT Development)
  endforeach()
endfunction()
