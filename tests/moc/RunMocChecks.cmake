cmake_minimum_required(VERSION 3.25)

# The moc checks fed small trees: -DCHECKS=<cmake folder> -DTREE=<folder to
# make>. Each case writes its files, runs one check, and says what must come
# of it: "passes", or a text the refusal must hold.

set(failures "")

# moc_case(<name> <check> <expected> <file>=<text>... [MOCLESS <file>...] [HEADERS <file>...])
# A file's text uses | for its line ends (the checks read lines, not C++).
function(moc_case name check expected)
  cmake_parse_arguments(ARG "" "" "FILES;MOCLESS;HEADERS" ${ARGN})
  set(tree "${TREE}/${name}")
  file(REMOVE_RECURSE "${tree}")
  set(units)
  foreach(entry ${ARG_FILES})
    string(REGEX REPLACE "=.*" "" path "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" text "${entry}")
    string(REPLACE "|" "\n" text "${text}")
    file(WRITE "${tree}/${path}" "${text}\n")
    if(path MATCHES "\\.cpp$")
      list(APPEND units "${tree}/${path}")
    endif()
  endforeach()
  list(TRANSFORM ARG_MOCLESS PREPEND "${tree}/")
  list(TRANSFORM ARG_HEADERS PREPEND "${tree}/")
  if(check STREQUAL "CheckMoc")
    file(WRITE "${tree}/mocless.txt" "${ARG_MOCLESS}")
    set(arguments -DMOCLESS=${tree}/mocless.txt)
  else()
    file(WRITE "${tree}/list.cmake" "set(TARGET corvalin_lib)\nset(HEADERS \"${ARG_HEADERS}\")\nset(UNITS \"${units}\")\n")
    set(arguments -DLIST=${tree}/list.cmake)
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${arguments} -DSTAMP=${tree}/stamp -P "${CHECKS}/${check}.cmake"
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(expected STREQUAL "passes")
    if(failed OR NOT EXISTS "${tree}/stamp")
      set(fault "refused what it must pass: ${output}")
    endif()
  elseif(NOT failed OR EXISTS "${tree}/stamp")
    set(fault "passed what it must refuse (\"${expected}\")")
  elseif(NOT output MATCHES "${expected}")
    set(fault "refused without \"${expected}\": ${output}")
  endif()
  if(fault)
    set(failures "${failures}  ${name}: ${fault}\n" PARENT_SCOPE)
  endif()
endfunction()

set(widget "Widget.h=#include <QObject>|class Widget : public QObject {|    Q_OBJECT|}")
set(plain "Plain.h=// Q_OBJECT named in a comment only|class Plain {}")

# A file that gained a macro after CMake configured, where moc does not run.
moc_case(header_gained CheckMoc "Widget.h declares Q_OBJECT, and moc does not run on it: run CMake again"
  FILES "${widget}" MOCLESS Widget.h)
moc_case(gadget_gained CheckMoc "Gadget.h declares Q_GADGET"
  FILES "Gadget.h=struct Gadget {|\tQ_GADGET|}" MOCLESS Gadget.h)
moc_case(unit_declares CheckMoc "Local.cpp declares Q_OBJECT: moc runs on headers only"
  FILES "Local.cpp=class Local : public QObject {|  Q_OBJECT|}" MOCLESS Local.cpp)
moc_case(comment_only CheckMoc passes FILES "${plain}" MOCLESS Plain.h)

# Each moc file included by exactly one .cpp of the library.
set(included "Widget.cpp=#include \"Widget.h\"||#include \"moc_Widget.cpp\"")
moc_case(included CheckMocIncludes passes FILES "${widget}" "${included}" HEADERS Widget.h)
moc_case(included_spaced CheckMocIncludes passes
  FILES "${widget}" "Widget.cpp=#include \"Widget.h\"|  #  include \"moc_Widget.cpp\"" HEADERS Widget.h)
moc_case(forgotten CheckMocIncludes
  "Widget.h declares Q_OBJECT, and no .cpp of corvalin_lib includes moc_Widget.cpp"
  FILES "${widget}" "Widget.cpp=#include \"Widget.h\"|// #include \"moc_Widget.cpp\" in a comment" HEADERS Widget.h)
moc_case(twice CheckMocIncludes "moc_Widget.cpp is included by 2 files of corvalin_lib"
  FILES "${widget}" "${included}" "Other.cpp=#include \"moc_Widget.cpp\"" HEADERS Widget.h)
moc_case(macro_gone CheckMocIncludes "Widget.h no longer declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE: run CMake again"
  FILES "Widget.h=class Widget {}" "Widget.cpp=#include \"Widget.h\"" HEADERS Widget.h)

if(failures)
  message(FATAL_ERROR "The moc checks went wrong:\n${failures}")
endif()
message("The moc checks passed and refused as they must")
