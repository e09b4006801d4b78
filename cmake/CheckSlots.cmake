cmake_minimum_required(VERSION 3.25)

# Fails when a library connects a slot of its own that the command guard does
# not stand at: every slot object the toolkit can call (a signal's slot, a
# timer, a queued call) must be a GuardedSlot or a slot of the toolkit's own
# classes. Checked on the objects (nm --defined-only), so no spelling of the
# connect passes: a lambda, a member function, std::function, a helper that
# wraps QObject::connect. Run by the build (target corvalin_symbol_check) with
# -DNM=<nm> -DLIBRARIES=<file> [-DSTAMP=<file>]; the file holds
# "<library>=<archive>;" per library.

# The slot objects Qt instantiates for what it calls, by any Qt 6 name.
set(slot_object "^QtPrivate::(QSlotObject|QFunctorSlotObject|QFunctorSlotObjectWithNoArgs|QStaticSlotObject|QCallableObject)<(.*)>::impl\\(")
# What may stand first in one: the guard, or a member function of a toolkit class.
set(allowed_first "^GuardedSlot<|^[^(<]*\\(Q[A-Z][A-Za-z0-9_]*::\\*\\)")

include("${CMAKE_CURRENT_LIST_DIR}/ArchiveSymbols.cmake")
archive_entries("${LIBRARIES}" entries)
set(failures "")
foreach(entry ${entries})
  archive_symbols("${NM}" --defined-only "${entry}" library listing)
  string(REGEX MATCHALL "[ \t][A-Za-z] QtPrivate::[^\n]+" defined "${listing}")
  set(found "")
  foreach(line ${defined})
    string(REGEX REPLACE "^[ \t][A-Za-z] " "" symbol "${line}")
    string(REGEX REPLACE " <clone [^>]*>$" "" symbol "${symbol}")
    if(symbol MATCHES "${slot_object}")
      set(inner "${CMAKE_MATCH_2}")
      if(NOT inner MATCHES "${allowed_first}")
        list(APPEND found "${inner}")
      endif()
    endif()
  endforeach()
  if(found)
    list(REMOVE_DUPLICATES found)
    list(JOIN found "\n      " shown)
    string(APPEND failures "  ${library}: a slot the guard does not stand at (use GuardedSlot, platform/GuardedSlot.h):\n      ${shown}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Slots connected without the command guard (see docs/architecture.md and "
                      "cmake/CheckSlots.cmake):\n${failures}")
endif()
message(STATUS "Every slot is guarded")
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
