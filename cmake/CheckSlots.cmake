cmake_minimum_required(VERSION 3.25)

# Fails when a library connects a slot of its own that the command guard does
# not stand at: every slot object the toolkit can call (a signal's slot, a
# timer, a queued call) must be a GuardedSlot or a slot of the toolkit's own
# classes. Checked on the objects (nm), so the slot is seen however the
# connect is spelled: a lambda, a member function, std::function, a helper
# that wraps QObject::connect. Run by the build (target corvalin_symbol_check),
# one library at a time, with -DNM=<nm> -DLIBRARY=<name> -DARCHIVE=<archive>.
# A slot named by its text reaches no slot object at all: a SIGNAL()/SLOT()
# connect, a meta-method connect, QMetaObject::invokeMethod or QMetaMethod::invoke
# by name, a timer's member text. Those are refused by the functions they call.
# Not caught here: a member function of the program's own cast to a toolkit
# class's member pointer (the slot object names the toolkit's class); the
# ctest one_place refuses the cast, read from the source.

# The slot objects Qt instantiates for what it calls, by any Qt 6 name.
set(slot_object "^QtPrivate::(QSlotObject|QFunctorSlotObject|QFunctorSlotObjectWithNoArgs|QStaticSlotObject|QCallableObject)<(.*)>::impl\\(")
# What may stand first in one: the guard, or a member function of a toolkit class.
set(allowed_first "^GuardedSlot<|^[^(<]*\\(Q[A-Z][A-Za-z0-9_]*::\\*\\)")
# The toolkit's calls that take a slot by its name.
set(named_slot "^QObject::connect\\(QObject const\\*, (char const\\*|QMetaMethod const&)|^QMetaObject::invokeMethod\\(|^QMetaMethod::invoke|^QTimer::singleShot\\([^)]*char const\\*")

include("${CMAKE_CURRENT_LIST_DIR}/ArchiveSymbols.cmake")
set(failures "")
foreach(entry "${LIBRARY}=${ARCHIVE}")
  archive_symbols("${NM}" "" "${entry}" library listing)
  string(REGEX MATCHALL "[ \t][A-TV-Za-z] QtPrivate::[^\n]+" defined "${listing}")
  string(REGEX MATCHALL "[ \t]U Q[^\n]+" undefined "${listing}")
  set(found "")
  foreach(line ${undefined})
    string(REGEX REPLACE "^[ \t]U " "" symbol "${line}")
    if(symbol MATCHES "${named_slot}")
      list(APPEND found "a slot named by its text: ${symbol}")
    endif()
  endforeach()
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
