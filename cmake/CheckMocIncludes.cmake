cmake_minimum_required(VERSION 3.25)

# Each header of a library that moc runs on has its moc_<name>.cpp included by
# exactly one .cpp of the library: a forgotten one would leave the class's
# meta-object undefined (a link failing on "vtable for ..."), a second would
# define it twice. Run by the build (target <library>_moc) with
# -DLIST=<build>/moc/<library>.cmake (TARGET, HEADERS, UNITS) -DSTAMP=<file>.

include("${LIST}")
foreach(unit ${UNITS})
  file(STRINGS "${unit}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]moc_[^\">]+\\.cpp[\">]")
  foreach(line ${lines})
    string(REGEX REPLACE ".*(moc_[^\">]+\\.cpp).*" "\\1" name "${line}")
    list(APPEND units_of_${name} "${unit}")
  endforeach()
endforeach()

set(failures "")
foreach(header ${HEADERS})
  get_filename_component(stem "${header}" NAME_WE)
  set(name "moc_${stem}.cpp")
  list(LENGTH units_of_${name} count)
  file(STRINGS "${header}" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
  string(STRIP "${meta}" meta)
  if(count EQUAL 0 AND NOT meta)
    string(APPEND failures "  ${header} no longer declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE: "
                           "run CMake again (cmake -S . -B build)\n")
  elseif(count EQUAL 0)
    string(APPEND failures "  ${header} declares ${meta}, and no .cpp of ${TARGET} includes ${name}: "
                           "add #include \"${name}\" at the end of its class's .cpp\n")
  elseif(count GREATER 1)
    list(JOIN units_of_${name} ", " where)
    string(APPEND failures "  ${name} is included by ${count} files of ${TARGET} (${where}): "
                           "its code would be defined twice; include it in one\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "moc's code is not built once per class:\n${failures}")
endif()
file(TOUCH "${STAMP}")
