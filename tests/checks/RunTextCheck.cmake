cmake_minimum_required(VERSION 3.25)

# Runs a source check on a tree holding one snippet: -DSNIPPET=<file>
# -DCHECKS=<cmake folder> -DTREE=<folder to make>. The snippet's first lines
# say where it stands below src/ and which check reads it ("// at: ...",
# "// check: ..."); the test says what must come of it.
file(STRINGS "${SNIPPET}" head LIMIT_COUNT 2)
list(GET head 0 at)
list(GET head 1 check)
string(REGEX REPLACE "^// at: " "" at "${at}")
string(REGEX REPLACE "^// check: " "" check "${check}")
file(REMOVE_RECURSE "${TREE}")
configure_file("${SNIPPET}" "${TREE}/src/${at}" COPYONLY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${TREE} -P "${CHECKS}/${check}.cmake"
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(failed)
  message(FATAL_ERROR "${check} refused the snippet")
endif()
message("${check} passed the snippet")
