cmake_minimum_required(VERSION 3.25)

# Runs the length check (-DCHECK=<CheckFileLength.cmake>) on a tree of its own
# (-DTREE=<folder to make>): each source the build compiles past 600 lines is
# named with its count, wherever it stands, and nothing else is.

# A file of <count> lines, each <line> and its line end.
function(write_lines path count line)
  string(REPEAT "${line}\n" ${count} text)
  file(WRITE "${TREE}/${path}" "${text}")
endfunction()

file(REMOVE_RECURSE "${TREE}")
# Past the length: a test, its fixture header, a benchmark, a fuzz target, the
# check tool, the program; blank lines and CR LF ends count as lines.
set(named
  "tests/shell/LongTest.cpp: 601 lines"
  "tests/support/windows/LongFixture.h: 601 lines"
  "bench/bench_long.cpp: 650 lines"
  "fuzz/fuzz_long.cpp: 601 lines"
  "tools/checks/LongCheck.cpp: 601 lines"
  "src/roster/Long.h: 700 lines"
  "tests/entries/BlankTest.cpp: 601 lines"
  "tests/meets/CrLfTest.cpp: 601 lines")
write_lines(tests/shell/LongTest.cpp 601 "TEST(Long, Line) {}")
write_lines(tests/support/windows/LongFixture.h 601 "// fixture")
write_lines(bench/bench_long.cpp 650 "int x;")
write_lines(fuzz/fuzz_long.cpp 601 "int y;")
write_lines(tools/checks/LongCheck.cpp 601 "int z;")
write_lines(src/roster/Long.h 700 "int w;")
write_lines(tests/entries/BlankTest.cpp 601 "")
write_lines(tests/meets/CrLfTest.cpp 601 "int v;\r")
# Within the length, or no source the build compiles.
set(not_named
  src/roster/Whole.cpp tests/shell/WholeTest.cpp bench/support/Whole.h docs/long.md tests/fixtures/long.txt
  scripts/long.cpp tests/checks/text/long.snippet)
write_lines(src/roster/Whole.cpp 600 "int a;")
write_lines(tests/shell/WholeTest.cpp 600 "TEST(Whole, Line) {}")
write_lines(bench/support/Whole.h 600 "int b;")
write_lines(docs/long.md 700 "a line")
write_lines(tests/fixtures/long.txt 700 "a line")
write_lines(scripts/long.cpp 700 "int c;")
write_lines(tests/checks/text/long.snippet 700 "int d;")

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${TREE} -P "${CHECK}"
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
set(faults "")
if(NOT failed)
  string(APPEND faults "\n  the check passed a tree with files past the length")
endif()
foreach(line ${named})
  string(FIND "${output}" "  ${line}\n" at)
  if(at EQUAL -1)
    string(APPEND faults "\n  not named: ${line}")
  endif()
endforeach()
foreach(path ${not_named})
  string(FIND "${output}" "${path}" at)
  if(NOT at EQUAL -1)
    string(APPEND faults "\n  named, though within the length or no source: ${path}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The length check is wrong:${faults}")
endif()
message("The length check named each long source and nothing else.")
