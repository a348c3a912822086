# The compiler warnings of this tree's own targets, in each compiler's
# spelling, set on every library and program the tree defines: not through
# global flags, so a project that adds this tree (add_subdirectory,
# FetchContent), and GoogleTest built from its sources, keep their own.
#
#   multilanguages_target_warnings(target)   one target
#   multilanguages_tree_warnings(dir)        every target under dir (once,
#                                            at the end of the top file)
include_guard(GLOBAL)

function(multilanguages_target_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
  # MULTILANGUAGES_WARNINGS_AS_ERRORS (on in scripts/test.sh and CI).
  if(MULTILANGUAGES_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Werror>
                                             $<$<CXX_COMPILER_ID:MSVC>:/WX>)
  endif()
endfunction()

function(multilanguages_tree_warnings dir)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${dir}" NORMALIZE _ours)
  if(NOT _ours)
    return()  # a dependency built from its sources
  endif()
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    get_target_property(_imported ${_target} IMPORTED)
    if(NOT _imported AND _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      multilanguages_target_warnings(${_target})
    endif()
  endforeach()
  get_property(_subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_subdirectory IN LISTS _subdirectories)
    multilanguages_tree_warnings(${_subdirectory})
  endforeach()
endfunction()
