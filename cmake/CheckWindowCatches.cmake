cmake_minimum_required(VERSION 3.25)

# Fails when a window catches an error only to report it: CommandGuard::run is
# the one place that tells the user "Could not <what>: <reason>". A window may
# catch only an error it turns into a specific result; those catches are
# counted here, with the result they give. Run by ctest (test window_catches)
# with -DSOURCE_DIR=<repository>.

include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")

# file=most catches|what the catch turns the error into
set(allowed
  "history/windows/PrintTimes.cpp=2|the standards in use are kept, or none"
  "history/windows/editMeets.cpp=2|the grid is read again, or keeps what it shows"
  "interchange/windows/RosterImports.cpp=1|a missing table becomes a problem in the report"
  "interchange/windows/ImportMeet.cpp=1|the controls are given back, then rethrown"
  "meets/windows/editTimeStds.cpp=1|the half-made file is removed, then rethrown"
  "registration/windows/UssRegister.cpp=1|the swimmer is kept and leaving is refused"
  "roster/windows/pDetails.cpp=1|no categories to list"
  "shell/windows/Setupform.cpp=1|the dialog stays open"
  "shell/windows/Ledra6.cpp=1|the help window is closed"
  "shell/windows/Ledra6Database.cpp=1|the database is closed, then rethrown")

# The windows and their widgets; the database's life in src/shell (Database*)
# is not a window.
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src"
  "${SOURCE_DIR}/src/*/windows/*.cpp" "${SOURCE_DIR}/src/*/windows/*.h"
  "${SOURCE_DIR}/src/entries/wizard/*.cpp" "${SOURCE_DIR}/src/entries/wizard/*.h"
  "${SOURCE_DIR}/src/shell/*.cpp" "${SOURCE_DIR}/src/shell/*.h")
list(REMOVE_DUPLICATES files)
list(FILTER files EXCLUDE REGEX "^shell/Database[^/]*$")

set(failures "")
foreach(file ${files})
  file(STRINGS "${SOURCE_DIR}/src/${file}" catches REGEX "catch[ \t]*\\(")
  list(LENGTH catches count)
  if(count EQUAL 0)
    continue()
  endif()
  allowed_lines("${file}" ${count} most ${allowed})
  if(count GREATER most)
    string(APPEND failures "  src/${file}: ${count} catch(es), ${most} allowed\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Windows that catch errors themselves (run the work through CommandGuard::run, "
                      "or list a catch that gives a specific result in cmake/CheckWindowCatches.cmake):\n${failures}")
endif()
