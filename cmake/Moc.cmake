# moc runs on each header that declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE
# (read when CMake configures), a command of its own per header, into
# moc/<target>/moc_<name>.cpp of the target's build folder (as deep as
# AUTOMOC's were, so the header is included by the same path). A class's
# .cpp includes its moc_<name>.cpp at its end, so moc's code builds in the
# unity batch that has read the class's headers already. moc reads the program's headers alone
# (-I src): through every include folder of the target it read Qt's too,
# about a second a header, for the same output. Its dependency file reruns a
# header's moc when a header of the program it includes changes, and only
# then. The moc check (cmake/CheckMoc.cmake) names a file that gained a macro
# where moc does not run, and a header whose moc file no .cpp of the library
# includes, or two do: the build stops there, before a link could fail with
# less to say.
#   corvalin_moc_when_needed(<target> <sources>)
function(corvalin_moc_when_needed target sources)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/moc/${target}")
  set(headers)
  set(outputs)
  set(units)
  set(mocless)
  get_target_property(base ${target} SOURCE_DIR)
  foreach(source ${sources})
    # Objects of another target ($<TARGET_OBJECTS:...>) are that target's.
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${base}")
    if(source MATCHES "\\.cpp$")
      list(APPEND units "${source}")
    endif()
    file(STRINGS "${source}" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
    if(NOT meta OR NOT source MATCHES "\\.h$")
      list(APPEND mocless "${source}")
      continue()
    endif()
    get_filename_component(name "${source}" NAME_WE)
    set(output "${folder}/moc_${name}.cpp")
    if(output IN_LIST outputs)
      message(FATAL_ERROR "${target}: two headers named ${name}.h declare a Q_OBJECT, Q_GADGET or Q_NAMESPACE; "
                          "#include \"moc_${name}.cpp\" could mean either: rename one")
    endif()
    corvalin_moc_header(${target} "${source}" "${output}")
    list(APPEND headers "${source}")
    list(APPEND outputs "${output}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CORVALIN_MOCLESS_SOURCES ${mocless})
  # The moc check runs before the target compiles, whichever target is built.
  add_dependencies(${target} corvalin_moc_check)
  if(NOT outputs)
    return()
  endif()
  # The moc check reads that each moc file is included by one .cpp.
  set_property(GLOBAL APPEND PROPERTY CORVALIN_MOC_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY CORVALIN_MOC_HEADERS_${target} "${headers}")
  set_property(GLOBAL PROPERTY CORVALIN_MOC_UNITS_${target} "${units}")
  add_custom_target(${target}_moc DEPENDS ${outputs})
  add_dependencies(${target} ${target}_moc)
  target_include_directories(${target} PRIVATE "${folder}")
endfunction()

# corvalin_moc_header(<target> <header> <output>): moc of one header, with the
# target's compile definitions (Qt's among them, as a compile sees them).
# moc's dependency file names the output as Ninja does, so Ninja reads it as
# it stands: CMake's rewrite of it started a CMake a header, twice the CPU of
# moc itself.
function(corvalin_moc_header target header output)
  set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  file(RELATIVE_PATH rule "${CMAKE_BINARY_DIR}" "${output}")
  cmake_policy(PUSH)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    cmake_policy(SET CMP0116 OLD)
  endif()
  add_custom_command(OUTPUT "${output}"
    COMMAND Qt6::moc "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" "-I${CMAKE_SOURCE_DIR}/src"
            --output-dep-file --dep-file-path "${output}.d" --dep-file-rule-name "${rule}"
            -o "${output}" "${header}"
    DEPENDS "${header}" "$<TARGET_FILE:Qt6::moc>"
    DEPFILE "${output}.d"
    COMMENT "moc ${header}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  cmake_policy(POP)
endfunction()

# The moc check (cmake/CheckMoc.cmake), target corvalin_moc_check: the files
# moc does not run on (mocless.txt), and each target moc runs for with its
# headers and its .cpp files (moc-libraries.cmake). Declared when every
# folder has declared its targets (the program's, the tests', the
# benchmarks').
cmake_language(DEFER CALL corvalin_moc_check)
function(corvalin_moc_check)
  get_property(mocless GLOBAL PROPERTY CORVALIN_MOCLESS_SOURCES)
  set(mocless_file "${CMAKE_BINARY_DIR}/mocless.txt")
  file(WRITE "${mocless_file}.in" "${mocless}")
  configure_file("${mocless_file}.in" "${mocless_file}" COPYONLY)
  get_property(libraries GLOBAL PROPERTY CORVALIN_MOC_LIBRARIES)
  set(described "")
  set(read)
  foreach(library ${libraries})
    get_property(headers GLOBAL PROPERTY CORVALIN_MOC_HEADERS_${library})
    get_property(units GLOBAL PROPERTY CORVALIN_MOC_UNITS_${library})
    string(APPEND described "list(APPEND LIBRARIES ${library})\n"
                            "set(HEADERS_${library} \"${headers}\")\nset(UNITS_${library} \"${units}\")\n")
    list(APPEND read ${headers} ${units})
  endforeach()
  set(libraries_file "${CMAKE_BINARY_DIR}/moc-libraries.cmake")
  file(WRITE "${libraries_file}.in" "${described}")
  configure_file("${libraries_file}.in" "${libraries_file}" COPYONLY)
  set(stamp "${CMAKE_BINARY_DIR}/moc-check.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DMOCLESS=${mocless_file} -DLIBRARIES=${libraries_file} -DSTAMP=${stamp}
            -P "${CMAKE_SOURCE_DIR}/cmake/CheckMoc.cmake"
    DEPENDS ${mocless} ${read} "${mocless_file}" "${libraries_file}" "${CMAKE_SOURCE_DIR}/cmake/CheckMoc.cmake"
    COMMENT "Checking that moc runs where it is needed, and its code builds once"
    VERBATIM)
  add_custom_target(corvalin_moc_check ALL DEPENDS "${stamp}")
endfunction()
