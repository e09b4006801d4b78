# The tokens of a C++ file for the text checks: its texts ("..."), characters
# ('...'), comments, and the code between them. A raw text (R"x(...)x") reads
# as an empty text; an escaped character as a blank, so it never ends a text; a
# digit separator (1'000) is dropped, so it starts no character; ";" reads as
# "," and brackets as "<>", which CMake's lists would split or pair. Not read
# right: a raw text's opening written inside a comment or another text, and
# what a macro expands to. Included by the checks run as ctests.
function(source_tokens path out)
  file(READ "${path}" content)
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "<" content "${content}")
  string(REPLACE "]" ">" content "${content}")
  without_raw_texts(content)
  string(REGEX REPLACE "\\\\." " " content "${content}")
  set(before "")
  while(NOT before STREQUAL content)
    set(before "${content}")
    string(REGEX REPLACE "(^|[^A-Za-z0-9_'])([0-9][0-9A-Za-z]*)'([0-9A-Za-z])" "\\1\\2\\3" content "${content}")
  endwhile()
  string(REGEX MATCHALL "\"[^\"\n]*\"|'[^'\n]*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|[^\"'/]+|/" tokens "${content}")
  set(${out} "${tokens}" PARENT_SCOPE)
endfunction()

# Replaces each raw text of <var> (R"delimiter(...)delimiter", with any
# prefix) by an empty text: its body may hold quotes and backslashes.
macro(without_raw_texts var)
  set(_rest "${${var}}")
  set(_done "")
  while(_rest MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R\"([^()\\\" \t\n]*)\\(")
    set(_opening "${CMAKE_MATCH_0}")
    set(_closing ")${CMAKE_MATCH_3}\"")
    string(FIND "${_rest}" "${_opening}" _at)
    string(LENGTH "${_opening}" _length)
    math(EXPR _body "${_at} + ${_length}")
    string(SUBSTRING "${_rest}" 0 ${_at} _before)
    string(APPEND _done "${_before}${CMAKE_MATCH_1}\"\"")
    string(SUBSTRING "${_rest}" ${_body} -1 _rest)
    string(FIND "${_rest}" "${_closing}" _end)
    if(_end EQUAL -1)
      set(_rest "")
    else()
      string(LENGTH "${_closing}" _length)
      math(EXPR _end "${_end} + ${_length}")
      string(SUBSTRING "${_rest}" ${_end} -1 _rest)
    endif()
  endwhile()
  set(${var} "${_done}${_rest}")
endmacro()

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
