cmake_minimum_required(VERSION 3.25)

# moc runs only on the headers that declared a Q_OBJECT, Q_GADGET or
# Q_NAMESPACE when CMake configured, and a class's moc_<name>.cpp builds where
# a .cpp of its library includes it. Fails, naming the file, when another file
# gains a macro, or when no .cpp includes a moc file (the class's meta-object
# left undefined: a link failing on "vtable for ...") or two do (defined
# twice). Run by the build (target corvalin_moc_check, before every target)
# with -DMOCLESS=<build>/mocless.txt (the files moc does not run on)
# -DLIBRARIES=<build>/moc-libraries.cmake (LIBRARIES, and HEADERS_<library>
# and UNITS_<library> of each) -DSTAMP=<file>.

set(failures "")

function(declared file variable)
  file(STRINGS "${file}" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
  string(STRIP "${meta}" meta)
  set(${variable} "${meta}" PARENT_SCOPE)
endfunction()

file(READ "${MOCLESS}" mocless)
foreach(file ${mocless})
  declared("${file}" meta)
  if(meta AND file MATCHES "\\.h$")
    string(APPEND failures "  ${file} declares ${meta}, and moc does not run on it: "
                           "run CMake again (cmake -S . -B build)\n")
  elseif(meta)
    string(APPEND failures "  ${file} declares ${meta}: moc runs on headers only; "
                           "declare the class in its header\n")
  endif()
endforeach()

# The units of <library> that include each moc file, in units_of_<moc file>.
macro(read_includes library)
  foreach(name ${names})
    unset(units_of_${name})
  endforeach()
  set(names "")
  foreach(unit ${UNITS_${library}})
    file(STRINGS "${unit}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]moc_[^\">]+\\.cpp[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE ".*(moc_[^\">]+\\.cpp).*" "\\1" name "${line}")
      list(APPEND units_of_${name} "${unit}")
      list(APPEND names ${name})
    endforeach()
  endforeach()
endmacro()

include("${LIBRARIES}")
foreach(library ${LIBRARIES})
  read_includes(${library})
  foreach(header ${HEADERS_${library}})
    get_filename_component(stem "${header}" NAME_WE)
    set(name "moc_${stem}.cpp")
    list(LENGTH units_of_${name} count)
    declared("${header}" meta)
    if(count EQUAL 0 AND NOT meta)
      string(APPEND failures "  ${header} no longer declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE: "
                             "run CMake again (cmake -S . -B build)\n")
    elseif(count EQUAL 0)
      string(APPEND failures "  ${header} declares ${meta}, and no .cpp of ${library} includes ${name}: "
                             "add #include \"${name}\" at the end of its class's .cpp\n")
    elseif(count GREATER 1)
      list(JOIN units_of_${name} ", " where)
      string(APPEND failures "  ${name} is included by ${count} files of ${library} (${where}): "
                             "its code would be defined twice; include it in one\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "moc does not run where it is needed, or its code does not build once:\n${failures}")
endif()
file(TOUCH "${STAMP}")
