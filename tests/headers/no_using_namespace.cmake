# Fails when an installed header has a using-directive (`using namespace`),
# which would reach into every file of a user that includes it.
# cmake -DHEADERS=<list> -P no_using_namespace.cmake
set(found)
foreach(header IN LISTS HEADERS)
  file(STRINGS ${header} lines REGEX "^[ \t]*using[ \t]+namespace[ \t]")
  if(lines)
    list(APPEND found "${header}: ${lines}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "using namespace in an installed header:\n${found}")
endif()
list(LENGTH HEADERS count)
message(STATUS "${count} headers, none with a using namespace")
