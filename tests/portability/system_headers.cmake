# Fails when a source file of the product outside the platform file layer
# includes a header of the operating system (POSIX or Windows) or calls the
# POSIX system directly: the rest of the product reaches the system only
# through platform_files.h, so another system needs only another
# platform_files_<system>.cpp. Comments are not searched.
# cmake -DSOURCE_DIR=<tree> -P system_headers.cmake
cmake_minimum_required(VERSION 3.25)
set(folders app components examples interchange model platform qt tools)
set(headers "unistd|fcntl|dirent|iconv|pwd|grp|dlfcn|termios|poll|spawn|signal|windows|io|direct|shlobj")
set(header_pattern "^[ \t]*#[ \t]*include[ \t]*<((${headers})\\.h|sys/[a-z_]+\\.h)>")
# A call of one of these functions, plain or as ::name, but not a member's
# (file.open) or another namespace's (std::rename).
set(calls "open|openat|creat|flock|lockf|fsync|fdatasync|rename|renameat|unlink|iconv|iconv_open|opendir|readdir|"
          "closedir|mkstemp|mkdtemp|fork|pipe|dup2|fcntl|stat|lstat|fstat|chmod|fchmod|chown|getpid|readlink|"
          "symlink|realpath|mmap|munmap|posix_spawn|kill|waitpid|setxattr|getxattr|sysconf|access")
string(JOIN "" calls ${calls})
set(call_pattern "(^|[^A-Za-z0-9_.>:]|[^A-Za-z0-9_]::)(${calls})[ \t]*\\(")
set(found)
set(count 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    math(EXPR count "${count} + 1")
    get_filename_component(name ${source} NAME)
    if(name MATCHES "^platform_files_[a-z0-9]+\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    file(STRINGS ${source} lines REGEX "${header_pattern}")
    foreach(line IN LISTS lines)
      list(APPEND found "${relative}: ${line}")
    endforeach()
    file(STRINGS ${source} lines REGEX "(${calls})[ \t]*\\(")
    foreach(line IN LISTS lines)
      string(FIND "${line}" "//" comment)
      if(comment GREATER_EQUAL 0)
        string(SUBSTRING "${line}" 0 ${comment} line)
      endif()
      if(line MATCHES "${call_pattern}")
        string(REPLACE ";" "," line "${line}")
        list(APPEND found "${relative}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "the operating system reached outside the platform file layer:\n${found}")
endif()
message(STATUS "${count} source files, no system header or POSIX call outside the platform file layer")
