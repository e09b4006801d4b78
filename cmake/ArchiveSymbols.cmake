# One archive's symbols as nm lists them, demangled and safe for CMake's
# lists: read by the slot check (cmake/CheckSlots.cmake).

# For one "<library>=<archive>" entry: sets <library_out> to the library's
# name and <out> to nm's listing of its archive with the given option (-u,
# --defined-only, or "" for both); brackets and semicolons, which would break CMake's lists,
# become <, > and a comma.
function(archive_symbols nm option entry library_out out)
  string(REGEX MATCH "^([^=]+)=(.+)$" ignored "${entry}")
  set(${library_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(archive "${CMAKE_MATCH_2}")
  execute_process(COMMAND "${nm}" ${option} -C "${archive}" OUTPUT_VARIABLE listing RESULT_VARIABLE failed
                  ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "Could not list the symbols of ${archive}: ${error}")
  endif()
  string(REPLACE "[" "<" listing "${listing}")
  string(REPLACE "]" ">" listing "${listing}")
  string(REPLACE ";" "," listing "${listing}")
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()
