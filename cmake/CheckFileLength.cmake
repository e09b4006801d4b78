cmake_minimum_required(VERSION 3.25)

# Fails when a source the build compiles (a .cpp or .h below src/, tests/,
# bench/, fuzz/ or tools/) runs past 600 lines: past that a file holds two
# jobs, and is split where they part. Run by ctest (test file_length) with
# -DSOURCE_DIR=<repository>; ctest check_file_length runs it on a tree of its
# own (tests/checks/RunFileLengthCheck.cmake).

set(longest 600)
set(folders src tests bench fuzz tools)
set(patterns "")
foreach(folder ${folders})
  list(APPEND patterns "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" ${patterns})
list(SORT sources)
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
list(JOIN folders "/, " named)
message("No source below ${named}/ is longer than ${longest} lines.")
