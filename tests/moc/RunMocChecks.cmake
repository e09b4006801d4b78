cmake_minimum_required(VERSION 3.25)

# The moc checks fed small trees: -DCHECKS=<cmake folder> -DTREE=<folder to
# make>. Each case writes its files, runs the moc check, and says what must come
# of it: "passes", or a text the refusal must hold.

set(failures "")

# moc_case(<name> <expected> FILES <file>=<text>... [MOCLESS <file>...] [LIBRARY <header>...]
#          [OTHER <file>...])
# The .cpp files below the case's folder lib/ are its library's, with the
# headers LIBRARY names; OTHER names the headers of a second library, whose
# .cpp files stand below other/. A file's text uses | for its line ends (the
# checks read lines, not C++).
function(moc_case name expected)
  cmake_parse_arguments(ARG "" "" "FILES;MOCLESS;LIBRARY;OTHER" ${ARGN})
  set(tree "${TREE}/${name}")
  file(REMOVE_RECURSE "${tree}")
  set(lib_units)
  set(other_units)
  foreach(entry ${ARG_FILES})
    string(REGEX REPLACE "=.*" "" path "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" text "${entry}")
    string(REPLACE "|" "\n" text "${text}")
    file(WRITE "${tree}/${path}" "${text}\n")
    if(path MATCHES "^(lib|other)/.*\\.cpp$")
      list(APPEND ${CMAKE_MATCH_1}_units "${tree}/${path}")
    endif()
  endforeach()
  list(TRANSFORM ARG_MOCLESS PREPEND "${tree}/")
  list(TRANSFORM ARG_LIBRARY PREPEND "${tree}/")
  list(TRANSFORM ARG_OTHER PREPEND "${tree}/")
  file(WRITE "${tree}/mocless.txt" "${ARG_MOCLESS}")
  set(libraries "")
  if(ARG_LIBRARY)
    string(APPEND libraries "list(APPEND LIBRARIES corvalin_lib)\n"
      "set(HEADERS_corvalin_lib \"${ARG_LIBRARY}\")\nset(UNITS_corvalin_lib \"${lib_units}\")\n")
  endif()
  if(ARG_OTHER)
    string(APPEND libraries "list(APPEND LIBRARIES corvalin_other)\n"
      "set(HEADERS_corvalin_other \"${ARG_OTHER}\")\nset(UNITS_corvalin_other \"${other_units}\")\n")
  endif()
  file(WRITE "${tree}/libraries.cmake" "${libraries}")
  set(arguments -DMOCLESS=${tree}/mocless.txt -DLIBRARIES=${tree}/libraries.cmake)
  execute_process(COMMAND "${CMAKE_COMMAND}" ${arguments} -DSTAMP=${tree}/stamp -P "${CHECKS}/CheckMoc.cmake"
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
set(included "lib/Widget.cpp=#include \"Widget.h\"||#include \"moc_Widget.cpp\"")

# A file that gained a macro after CMake configured, where moc does not run.
moc_case(header_gained "Widget.h declares Q_OBJECT, and moc does not run on it: run CMake again"
  FILES "${widget}" MOCLESS Widget.h)
moc_case(gadget_gained "Gadget.h declares Q_GADGET"
  FILES "Gadget.h=struct Gadget {|\tQ_GADGET|}" MOCLESS Gadget.h)
moc_case(unit_declares "Local.cpp declares Q_OBJECT: moc runs on headers only"
  FILES "Local.cpp=class Local : public QObject {|  Q_OBJECT|}" MOCLESS Local.cpp)
moc_case(comment_only passes FILES "Plain.h=// Q_OBJECT named in a comment only|class Plain {}" MOCLESS Plain.h)

# Each moc file included by exactly one .cpp of its own library.
moc_case(included passes FILES "${widget}" "${included}" LIBRARY Widget.h)
moc_case(included_spaced passes
  FILES "${widget}" "lib/Widget.cpp=#include \"Widget.h\"|  #  include \"moc_Widget.cpp\"" LIBRARY Widget.h)
moc_case(forgotten "Widget.h declares Q_OBJECT, and no .cpp of corvalin_lib includes moc_Widget.cpp"
  FILES "${widget}" "lib/Widget.cpp=#include \"Widget.h\"|// #include \"moc_Widget.cpp\" in a comment"
  LIBRARY Widget.h)
moc_case(twice "moc_Widget.cpp is included by 2 files of corvalin_lib"
  FILES "${widget}" "${included}" "lib/Other.cpp=#include \"moc_Widget.cpp\"" LIBRARY Widget.h)
moc_case(macro_gone "Widget.h no longer declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE: run CMake again"
  FILES "Widget.h=class Widget {}" "lib/Widget.cpp=#include \"Widget.h\"" LIBRARY Widget.h)
# The include of a library below does not stand for a library above's.
moc_case(included_elsewhere "other/Widget.h declares Q_OBJECT, and no .cpp of corvalin_other includes"
  FILES "${widget}" "${included}" "other/Widget.h=class Widget : public QObject {|Q_OBJECT|}"
        "other/Panel.cpp=#include \"Widget.h\""
  LIBRARY Widget.h OTHER other/Widget.h)

if(failures)
  message(FATAL_ERROR "The moc checks went wrong:\n${failures}")
endif()
message("The moc checks passed and refused as they must")
