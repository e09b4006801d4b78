cmake_minimum_required(VERSION 3.25)

# Fails when a refusal of the command table is worded anywhere but its one
# place, so no window refuses beside the table in words of its own copy. The
# texts of each file below src/ are read whole: literals standing side by
# side (only blanks, line ends, "+", parentheses or a string maker such as
# QStringLiteral between them) are joined, then matched in any case and
# spacing. Comments do not count. Run by ctest (test refusals) with
# -DSOURCE_DIR=<repository>; a test of the check runs it on a tree of its own.

include("${CMAKE_CURRENT_LIST_DIR}/SourceTokens.cmake")

# Each refusal: its words in small letters, and the one file that holds them.
set(refusals "must open a database first=platform/NoDatabase.h")

# What may stand between two literals that make one text.
set(joiner "^([ \t\r\n+(),]|QStringLiteral|QLatin1StringView|QLatin1String|QStringView|QString|QByteArray|QObject|tr|::|u8|u|L)*$")

# The texts of a file, neighbours joined, in small letters with single blanks.
function(texts_of path out)
  source_tokens("${path}" tokens)
  set(texts "")
  foreach(token IN LISTS tokens)
    if(token MATCHES "^\"(.*)\"$")
      string(APPEND texts "${CMAKE_MATCH_1}")
    elseif(token MATCHES "^(//|/\\*)")
      continue()
    elseif(NOT token MATCHES "${joiner}")
      string(APPEND texts "\n")
    endif()
  endforeach()
  string(TOLOWER "${texts}" texts)
  string(REGEX REPLACE "[ \t\r]+" " " texts "${texts}")
  set(${out} "${texts}" PARENT_SCOPE)
endfunction()

# A regular expression of the word in any case.
function(case_blind word out)
  set(blind "")
  string(LENGTH "${word}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE 0 ${last})
    string(SUBSTRING "${word}" ${i} 1 letter)
    string(TOUPPER "${letter}" upper)
    string(APPEND blind "[${letter}${upper}]")
  endforeach()
  set(${out} "${blind}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(refusal ${refusals})
  string(REGEX MATCH "^([^=]+)=(.*)$" parts "${refusal}")
  set(words "${CMAKE_MATCH_1}")
  set(place "${CMAKE_MATCH_2}")
  # Only files that name the refusal's next to last word are read whole.
  string(REGEX REPLACE "^.* ([a-z]+) [a-z]+$" "\\1" key "${words}")
  case_blind("${key}" key_pattern)
  source_files_naming("${key_pattern}" files)
  foreach(file ${files})
    if(file STREQUAL place)
      continue()
    endif()
    texts_of("${SOURCE_DIR}/src/${file}" texts)
    string(FIND "${texts}" "${words}" at)
    if(NOT at EQUAL -1)
      string(APPEND failures "  src/${file}: \"${words}\" (say it through ${place})\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "A refusal of the command table worded beside its one place (see docs/architecture.md, "
                      "\"Commands\"):\n${failures}")
endif()
