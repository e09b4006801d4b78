cmake_minimum_required(VERSION 3.25)

# Fails when code beside a mechanism's one place does its work again
# (docs/architecture.md, "Rules"): each rule names what it looks
# for in src/, the lines that are the door itself (EXCEPT), the files allowed
# to hold it (the one place; "file=N" allows N lines) and what to use
# instead. Comments do not count. Run by ctest (test
# one_place) with -DSOURCE_DIR=<repository>.

include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")

set(failures "")

function(one_place name)
  cmake_parse_arguments(PARSE_ARGV 1 rule "" "PATTERN;EXCEPT;USE" "ALLOWED")
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
  foreach(file ${files})
    file(STRINGS "${SOURCE_DIR}/src/${file}" lines REGEX "${rule_PATTERN}")
    set(count 0)
    foreach(line ${lines})
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "${rule_PATTERN}" AND NOT (rule_EXCEPT AND code MATCHES "${rule_EXCEPT}"))
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    if(count EQUAL 0)
      continue()
    endif()
    allowed_lines("${file}" ${count} most ${rule_ALLOWED})
    if(count GREATER most)
      string(APPEND failures "  src/${file}: ${name} (${count} line(s), ${most} allowed): ${rule_USE}\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The file steps, a file opened (QFile::open), the dialogs and a list's click
# are held on the objects by the symbol check (cmake/ExternalSymbols.txt), not
# here.

# A slot object names the class of its member pointer, so the slot check
# (cmake/CheckSlots.cmake) takes a member function of the program's own cast
# to a toolkit class's member pointer for the toolkit's: the cast is refused
# here, a named cast or a C-style one, where its operand names a class that
# is no Qt class (Q and a capital).
one_place("a program's member function cast to a toolkit class's member pointer"
  PATTERN "_cast[ \t]*<[^<>]*\\(Q[A-Z][A-Za-z0-9_]*::\\*\\)[^<>]*>[ \t]*\\([ \t]*&[ \t]*([A-PR-Z_a-z]|Q[a-z0-9_])[A-Za-z0-9_]*::|\\(Q[A-Z][A-Za-z0-9_]*::\\*\\)[ \t]*\\([^()]*\\)[ \t]*(const)?[ \t]*\\)[ \t]*\\(?[ \t]*&[ \t]*([A-PR-Z_a-z]|Q[a-z0-9_])[A-Za-z0-9_]*::"
  USE "GuardedSlot (platform/GuardedSlot.h), which stands the command guard at the slot")

# A window's command is wired through its action, which takes the open cell
# or box first however the command runs; TypedWork's own watch of a check
# box marks typing and runs no command.
one_place("a button's click, an item's trigger or a tab's change connected beside its action"
  PATTERN "&Q[A-Za-z]*(Button|Box|Action)::(clicked|triggered)|&QTab(Widget|Bar)::currentChanged"
  ALLOWED "platform/windows/WindowAction.h=3" "platform/windows/WindowAction.cpp=1" "platform/windows/TypedWork.cpp=1"
  USE "WindowAction::on (platform/windows/WindowAction.h)")

# The choice of a list, a grid or a combo box that changes what the window
# shows, a timer that acts and a shortcut are commands too: each is wired
# through onChoice or on, which hand the signal over and take the open cell
# first. ShownChoice follows a choice to put it back; ListChoice hands its
# choice to onChoice; TypedWork's watch of a combo box marks typing; the
# database's timer tidies its journal and touches no window.
one_place("a list's, combo box's, timer's or shortcut's change connected beside its action"
  PATTERN "&Q[A-Za-z]*::(currentIndexChanged|currentTextChanged|activated|textActivated|highlighted|textHighlighted|currentRowChanged|currentItemChanged|itemSelectionChanged|itemClicked|itemDoubleClicked|itemActivated|currentCellChanged|cellClicked|cellDoubleClicked|doubleClicked|timeout)([^A-Za-z0-9_]|$)|&Q[A-Za-z]*(View|ListWidget|TableWidget|TreeWidget|SelectionModel)::(clicked|selectionChanged|currentChanged|currentRowChanged)([^A-Za-z0-9_]|$)"
  EXCEPT "WindowAction::onChoice[ \t]*\\("
  ALLOWED "platform/windows/WindowAction.h=2" "platform/windows/ShownChoice.cpp=3" "platform/windows/ListChoice.cpp=2"
          "platform/windows/TypedWork.cpp=1" "platform/db/DatabaseUpkeep.cpp=1"
  USE "WindowAction::onChoice, or WindowAction::on for a timer or a shortcut (platform/windows/WindowAction.h)")

one_place("the compaction's copy named"
  PATTERN "\\.mdo\""
  ALLOWED platform/db/DatabaseFile.cpp
  USE "DatabaseFile::compactionCopy")

# Lines of a file are taken apart by one reader (byte-order mark, Ctrl-Z,
# line ends).
one_place("a line file's byte-order mark or Ctrl-Z handled again"
  PATTERN "xEF.xBB.xBF|x1A'"
  ALLOWED foundation/TextLineReader.cpp
  USE "TextLineReader, or TextFileLines::split for bytes held whole")

# What a stored swim time can be is one rule (times::isPackedTime): a query
# that reads swims as times takes its rows through its SQL form, so a stored
# 99.8 is no time anywhere and never hides the swim beside it.
one_place("a swim time tested in SQL beside the one rule"
  PATTERN "swimtime\\)?[ \t]*<[ \t]*10000"
  USE "times::packedTimeSql, or times::belowCodesSql for the swims as stored")

if(failures)
  message(FATAL_ERROR "Code beside the one place of its mechanism (see docs/architecture.md, and "
                      "cmake/CheckOnePlace.cmake for each rule's one place):\n${failures}")
endif()
