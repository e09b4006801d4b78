# The lines of what a check looks for that a file below src/ may hold: an
# entry "file" allows any number, "file=N" (or "file=N|why") N, and a file not
# listed none. Included by the checks run as ctests.
function(allowed_lines file count out)
  set(most 0)
  foreach(entry ${ARGN})
    if(entry MATCHES "^([^=|]+)(=([0-9]+))?(\\|.*)?$" AND CMAKE_MATCH_1 STREQUAL file)
      if(CMAKE_MATCH_2)
        set(most ${CMAKE_MATCH_3})
      else()
        set(most ${count})
      endif()
    endif()
  endforeach()
  set(${out} ${most} PARENT_SCOPE)
endfunction()
