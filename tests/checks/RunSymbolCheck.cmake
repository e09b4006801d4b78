cmake_minimum_required(VERSION 3.25)

# Runs the symbol check (corvalin_checks symbols) on a snippet's archive as if
# it were one of the program's libraries: -DCHECKS=<tool> -DNM=<nm>
# -DARCHIVE=<archive> (or -DOBJECTS=<object files>, read as the program's own)
# -DLIBRARY=<name> -DKIND=model|windows -DALLOW=<list>
# -DEXPECTED=<the refused symbol, a regular expression, or "passes">.
if(DEFINED OBJECTS)
  set(read -- ${OBJECTS})
else()
  set(read --archive "${ARCHIVE}")
endif()
execute_process(
  COMMAND "${CHECKS}" symbols --nm "${NM}" --library "${LIBRARY}" --allow "${ALLOW}"
          --scopes "every library,${KIND},${LIBRARY}" ${read}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(EXPECTED STREQUAL "passes")
  if(failed)
    message(FATAL_ERROR "the symbol check refused a snippet it should take")
  endif()
  return()
endif()
if(NOT failed)
  message(FATAL_ERROR "the symbol check took the snippet")
endif()
if(NOT output MATCHES "^${LIBRARY} references what" OR NOT output MATCHES "\n      ${EXPECTED}")
  message(FATAL_ERROR "the symbol check did not refuse ${EXPECTED} in ${LIBRARY}")
endif()
message("refused as it should be")
