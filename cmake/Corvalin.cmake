# One library per subsystem folder: every .cpp/.h below src/<folder> belongs to
# corvalin_<folder>. New files are picked up without editing this file.
function(corvalin_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp"
    "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
  if(NOT sources)
    # A subsystem whose first files have not landed yet.
    add_library(corvalin_${folder} INTERFACE)
    target_include_directories(corvalin_${folder} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(corvalin_${folder} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(corvalin_${folder} STATIC ${sources})
  target_include_directories(corvalin_${folder} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(corvalin_${folder} PUBLIC ${ARG_DEPENDS})
endfunction()

# One GoogleTest executable per subsystem, registered with CTest under the
# subsystem's name and labelled with it.
function(corvalin_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp"
    "${CMAKE_SOURCE_DIR}/tests/${name}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE corvalin_test_support ${ARG_DEPENDS})
  target_compile_options(test_${name} PRIVATE -include "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    LABELS ${name}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVALIN_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
