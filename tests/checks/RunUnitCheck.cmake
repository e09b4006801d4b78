cmake_minimum_required(VERSION 3.25)

# Compiles a snippet's unit through the unit check (corvalin_checks unit), as
# the build compiles a unit of src/: -DSNIPPET=<file> -DCHECKS=<tool>
# -DLAYERS=<layers.txt> -DCXX=<compiler> -DINCLUDES=<Qt's include folders>
# -DTREE=<folder to make>. The snippet's head says which layer the unit is
# of ("// layer: roster") and which file is the unit ("// compile: <path>");
# each "// file: <path>" line starts a file of the tree, its path below src/.
# The test says what must come of it.
file(READ "${SNIPPET}" content)
string(REGEX MATCH "// layer: ([^\n]+)" ignored "${content}")
set(layer "${CMAKE_MATCH_1}")
string(REGEX MATCH "// compile: ([^\n]+)" ignored "${content}")
set(unit "${TREE}/src/${CMAKE_MATCH_1}")
file(REMOVE_RECURSE "${TREE}")
set(marker "// file: ")
string(FIND "${content}" "${marker}" at)
while(NOT at EQUAL -1)
  string(SUBSTRING "${content}" ${at} -1 rest)
  string(FIND "${rest}" "\n" line_end)
  math(EXPR name_length "${line_end} - 9")
  string(SUBSTRING "${rest}" 9 ${name_length} name)
  math(EXPR body_start "${line_end} + 1")
  string(SUBSTRING "${rest}" ${body_start} -1 body)
  string(FIND "${body}" "${marker}" next)
  if(NOT next EQUAL -1)
    string(SUBSTRING "${body}" 0 ${next} body)
  endif()
  file(WRITE "${TREE}/src/${name}" "${body}")
  if(next EQUAL -1)
    set(at -1)
  else()
    math(EXPR at "${at} + ${body_start} + ${next}")
  endif()
endwhile()
file(WRITE "${TREE}/own.txt" "")
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
set(includes)
foreach(folder ${INCLUDES})
  list(APPEND includes -isystem "${folder}")
endforeach()
execute_process(
  COMMAND "${CHECKS}" unit --source-dir "${TREE}" --layers "${LAYERS}" --layer "${layer}" --own "${TREE}/own.txt"
          --catch-places platform/CommandGuard.cpp,platform/ErrorResult.h --compiler "${CXX}"
          -- "${CXX}" -std=c++20 -fPIC -I "${TREE}/src" ${includes} -MD -MT "${TREE}/unit.o" -MF "${TREE}/unit.o.d"
             -o "${TREE}/unit.o" -c "${unit}"
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(failed)
  message(FATAL_ERROR "the unit check refused the snippet")
endif()
message("the unit check passed the snippet")
