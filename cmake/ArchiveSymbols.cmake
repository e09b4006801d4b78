# Shared by the checks on the objects: the libraries to check, and one
# archive's symbols as nm lists them, demangled and safe for CMake's lists.

# Sets <out> to the "<library>=<archive>" entries of the file.
function(archive_entries file out)
  file(READ "${file}" entries)
  set(found "")
  foreach(entry ${entries})
    if(entry MATCHES "^[^=]+=.+$")
      list(APPEND found "${entry}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets <out> to nm's listing of the archive with the given option (-u or
# --defined-only); brackets and semicolons, which would break CMake's lists,
# become <, > and a comma.
function(archive_symbols nm option archive out)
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
