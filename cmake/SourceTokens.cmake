# The tokens of a C++ file for the text checks: its texts ("..."), characters
# ('...'), comments, and the code between them. An escaped character reads as
# a blank, so it never ends a text; ";" reads as "," and brackets as "<>",
# which CMake's lists would split or pair. Included by the checks run as ctests.
function(source_tokens path out)
  file(READ "${path}" content)
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "<" content "${content}")
  string(REPLACE "]" ">" content "${content}")
  string(REGEX REPLACE "\\\\." " " content "${content}")
  string(REGEX MATCHALL "\"[^\"\n]*\"|'[^'\n]*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|[^\"'/]+|/" tokens "${content}")
  set(${out} "${tokens}" PARENT_SCOPE)
endfunction()

# The files below ${SOURCE_DIR}/src (.cpp and .h, relative to it) with a line
# that matches pattern: those worth reading whole.
function(source_files_naming pattern out)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
  set(naming "")
  foreach(file ${files})
    file(STRINGS "${SOURCE_DIR}/src/${file}" lines REGEX "${pattern}")
    if(lines)
      list(APPEND naming "${file}")
    endif()
  endforeach()
  set(${out} "${naming}" PARENT_SCOPE)
endfunction()
