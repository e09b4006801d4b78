cmake_minimum_required(VERSION 3.25)

# Fails when a file of the program below src/ runs past 600 lines: past that a
# file holds two jobs, and is split where they part. Run by ctest (test
# file_length) with -DSOURCE_DIR=<repository>; a test of the check runs it on
# a tree of its own.

set(longest 600)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(too_long "")
foreach(source ${sources})
  # file(STRINGS) skips empty lines: count the line ends instead.
  file(READ "${SOURCE_DIR}/${source}" text)
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends count)
  if(count GREATER longest)
    string(APPEND too_long "\n  ${source}: ${count} lines")
  endif()
endforeach()
if(too_long)
  message(FATAL_ERROR "Files longer than ${longest} lines (split each where its jobs part):${too_long}")
endif()
message("No file below src/ is longer than ${longest} lines.")
