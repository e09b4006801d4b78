# Libraries by layer. Each subsystem folder src/<folder> builds two static
# libraries: corvalin_<folder> (the model: tables, files, imports, report
# builders; Qt Core and Gui only) and corvalin_<folder>_windows (every
# .cpp/.h below src/<folder>/windows/: dialogs, forms, anything that includes
# QtWidgets). New files are picked up without editing CMake files.
#
# The libraries a subsystem DEPENDS on are the only ones its files may
# include (besides itself and what those depend on); the layer check below
# fails the build otherwise.

set(CORVALIN_MODEL_QT Qt6::Core Qt6::Gui)
set(CORVALIN_WINDOWS_QT Qt6::Widgets Qt6::PrintSupport)

# Names the library of target <name> and what it may include, for the check.
function(corvalin_record_layer name folder_glob)
  set_property(GLOBAL APPEND PROPERTY CORVALIN_LAYERS "${name}")
  set_property(GLOBAL PROPERTY CORVALIN_LAYER_${name}_SOURCES "${folder_glob}")
  set_property(GLOBAL PROPERTY CORVALIN_LAYER_${name}_DEPENDS "${ARGN}")
  if(name STREQUAL "app")
    corvalin_checked_units(corvalin ${name})
  elseif(TARGET corvalin_${name})
    corvalin_checked_units(corvalin_${name} ${name})
  endif()
endfunction()

# The files below src/ that only these may catch in: the edge of every command
# (CommandGuard tells the user "Could not <what>: <reason>") and ErrorResult,
# the one way code turns an error into a result of its own.
set(CORVALIN_CATCH_PLACES platform/CommandGuard.cpp platform/ErrorResult.h)

# Every unit of <target> compiles through the unit check (tools/checks,
# UnitCheck): after the compile it reads the compiler's dependency file (the
# headers the unit read, against the layers <layer> may include) and the
# unit's preprocessed text (the catches). A unit is checked when it compiles,
# so a change of the layers reaches a unit when it next compiles.
function(corvalin_checked_units target layer)
  get_target_property(type ${target} TYPE)
  if(NOT CORVALIN_CHECKS OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(own "")
  foreach(source ${sources})
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}/src" "${source}")
    string(APPEND own "${relative}\n")
  endforeach()
  set(own_file "${CMAKE_BINARY_DIR}/checks/${target}.files")
  file(WRITE "${own_file}.in" "${own}")
  configure_file("${own_file}.in" "${own_file}" COPYONLY)
  list(JOIN CORVALIN_CATCH_PLACES "," places)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_BINARY_DIR}/checks/corvalin_checks;unit;--source-dir;${CMAKE_SOURCE_DIR};--layers;${CMAKE_BINARY_DIR}/layers.txt;--layer;${layer};--own;${own_file};--catch-places;${places};--compiler;${CMAKE_CXX_COMPILER};--;${ccache_launcher}")
  add_dependencies(${target} corvalin_checks)
endfunction()

function(corvalin_static_library target sources)
  if(sources)
    set_property(GLOBAL APPEND PROPERTY CORVALIN_LIBRARIES ${target})
  endif()
  if(NOT sources)
    # A subsystem whose first files have not landed yet.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARGN})
  # Line tables only: a crash's or a failure's stack still names function, file
  # and line; full debugging information was a third of the libraries' build.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  corvalin_moc_when_needed(${target} "${sources}")
  # The symbol check reads a library with QtWidgets as a windows library.
  if("Qt6::Widgets" IN_LIST ARGN)
    set_property(GLOBAL PROPERTY CORVALIN_KIND_${target} windows)
    corvalin_library_headers(${target} windows)
  else()
    set_property(GLOBAL PROPERTY CORVALIN_KIND_${target} model)
    if("Qt6::Gui" IN_LIST ARGN)
      corvalin_library_headers(${target} model)
    endif()
  endif()
endfunction()

# The precompiled headers of the program's libraries: the C++ and Qt headers
# most of their files include, one set per kind. A model library gets Qt Core
# and Gui only, so a QtWidgets include in model code still fails to compile;
# no header of the program is in either, so the unit check still reads every
# header of src/ a unit includes. Each kind's header is built once, by a
# target of its own that every library of the kind reuses (the same flags).
set(CORVALIN_MODEL_PCH
  <algorithm> <array> <cmath> <functional> <limits> <map> <memory> <optional> <stdexcept> <utility> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QRegularExpression> <QSet>
  <QString> <QStringList> <QVariant> <QtGlobal>)
set(CORVALIN_WINDOWS_PCH
  <QAbstractItemView> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QGridLayout> <QGroupBox> <QHBoxLayout>
  <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QObject> <QPushButton> <QRadioButton> <QTableWidget>
  <QVBoxLayout> <QWidget>)

# corvalin_library_headers(<target> model|windows)
function(corvalin_library_headers target kind)
  if(NOT CORVALIN_PCH)
    return()
  endif()
  set(donor corvalin_${kind}_headers)
  if(NOT TARGET ${donor})
    set(source "${CMAKE_BINARY_DIR}/pch/${donor}.cpp")
    file(WRITE "${source}.in" "// The ${kind} libraries' precompiled headers.\n")
    configure_file("${source}.in" "${source}" COPYONLY)
    add_library(${donor} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_compile_options(${donor} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    set(headers ${CORVALIN_MODEL_PCH})
    # GCC takes a precompiled header only where every macro it was built
    # with is defined alike: the windows' is built without PrintSupport's,
    # which the primitive dialogs do not link.
    if(kind STREQUAL "windows")
      target_link_libraries(${donor} PRIVATE Qt6::Widgets)
      list(APPEND headers ${CORVALIN_WINDOWS_PCH})
    else()
      target_link_libraries(${donor} PRIVATE ${CORVALIN_MODEL_QT})
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# moc: the build's own commands (cmake/Moc.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/Moc.cmake")

# The precompiled headers of the test suites: GoogleTest, QtTest and the Qt
# Core and Gui headers most tests include, and QtPrinters.h (which every test
# file gets); QtWidgets only in a WINDOWS suite, so a model suite still sees
# only what its libraries give it. No header of the program.
set(CORVALIN_TEST_PCH
  <functional> <memory> <optional> <string> <vector>
  <gtest/gtest.h>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTemporaryDir> <QTest> <QTimer> <QVariant>
  "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
set(CORVALIN_TEST_WINDOWS_PCH
  <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHeaderView> <QLabel>
  <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMessageBox> <QPlainTextEdit> <QPushButton> <QRadioButton>
  <QTabWidget> <QTableView> <QTableWidget> <QWidget>)

# The code of the tests and benchmarks themselves, not the program's libraries
# they run: -O1 unless another level is named, and line tables only for
# debugging information (a failure's stack still names file and line; full
# debugging information of the test bodies was nearly half their build time).
# Their executables link with lld when installed.
#   corvalin_own_code(<target> [<optimisation>])
function(corvalin_own_code target)
  set(level -O1)
  if(ARGC GREATER 1)
    set(level ${ARGV1})
  endif()
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${level}> $<$<CONFIG:RelWithDebInfo>:-g1>)
  get_target_property(type ${target} TYPE)
  if(CORVALIN_LLD AND type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  # A class of their own with a Q_OBJECT gets moc as the program's do.
  get_target_property(sources ${target} SOURCES)
  corvalin_moc_when_needed(${target} "${sources}")
endfunction()

# Every test file gets QtPrinters.h: through the precompiled header, or forced.
# The header is built once for the model's tests (by corvalin_test_support) and
# once for the windows' (corvalin_test_windows_support); each suite reuses its
# kind's, so it is built at the tests' own flags. The tests' own code builds
# unoptimised: most of a suite's build time is generating the code of test
# bodies and of the templates they instantiate, and the time a test takes is
# spent in the program's libraries, which keep the build type's settings.
#   corvalin_test_settings(<target> <windows> [<support library to reuse from>])
function(corvalin_test_settings target windows)
  corvalin_own_code(${target} -O0)
  # Test files of one suite share names at file scope (a walk's fixtures):
  # they build in batches of 16, where every name at file scope is unique.
  # Each file's templates and inline code are generated once per batch, so
  # two batches of 8 merged took a quarter less CPU.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  if(NOT CORVALIN_PCH)
    target_compile_options(${target} PRIVATE -include "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
  elseif(ARGC GREATER 2)
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    set(headers ${CORVALIN_TEST_PCH})
    if(windows)
      list(APPEND headers ${CORVALIN_TEST_WINDOWS_PCH})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# corvalin_primitives(<name> FILES <path below src>... LINK <target>...)
# A library of its own for a platform primitive (the file steps, the SQL
# engine, the dialogs): the symbol check (cmake/ExternalSymbols.txt) lets only
# it reference what it wraps. A path names a folder, or a file without its
# extension (its .cpp and .h). The subsystem whose folder holds the files
# leaves them out of its own libraries and links this one.
function(corvalin_primitives name)
  cmake_parse_arguments(ARG "" "" "FILES;LINK" ${ARGN})
  set(sources)
  foreach(path ${ARG_FILES})
    set(full "${CMAKE_SOURCE_DIR}/src/${path}")
    if(IS_DIRECTORY "${full}")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${full}/*.cpp" "${full}/*.h")
    else()
      file(GLOB found CONFIGURE_DEPENDS "${full}.cpp" "${full}.h")
    endif()
    if(NOT found)
      message(FATAL_ERROR "corvalin_primitives(${name}): nothing at src/${path}")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CORVALIN_PRIMITIVE_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY CORVALIN_PRIMITIVES corvalin_${name})
  corvalin_static_library(corvalin_${name} "${sources}" ${ARG_LINK})
  corvalin_checked_units(corvalin_${name} platform)
endfunction()

# corvalin_subsystem(<folder> [DEPENDS <folder>...] [LINK <target>...] [PARTS <sub>...])
# The windows library links its model library and the windows libraries of
# the folders the subsystem depends on. PARTS names sub-folders that build as
# libraries of their own (corvalin_window_part), above other subsystems.
function(corvalin_subsystem folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LINK;WINDOWS_LINK;PARTS" ${ARGN})
  set(root "${CMAKE_SOURCE_DIR}/src/${folder}")
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
  file(GLOB_RECURSE windows CONFIGURE_DEPENDS "${root}/windows/*.cpp" "${root}/windows/*.h")
  set(model ${all})
  if(windows)
    list(REMOVE_ITEM model ${windows})
  endif()
  foreach(part ${ARG_PARTS})
    list(FILTER model EXCLUDE REGEX "^${root}/${part}/")
  endforeach()
  get_property(primitives GLOBAL PROPERTY CORVALIN_PRIMITIVE_SOURCES)
  if(primitives)
    list(REMOVE_ITEM model ${primitives})
    if(windows)
      list(REMOVE_ITEM windows ${primitives})
    endif()
  endif()

  set(model_links ${CORVALIN_MODEL_QT} ${ARG_LINK})
  set(windows_links corvalin_${folder} ${CORVALIN_WINDOWS_QT} ${ARG_WINDOWS_LINK})
  set(model_layers)
  set(windows_layers ${folder})
  foreach(dep ${ARG_DEPENDS})
    list(APPEND model_links corvalin_${dep})
    list(APPEND windows_links corvalin_${dep}_windows)
    list(APPEND model_layers ${dep})
    list(APPEND windows_layers ${dep}_windows)
  endforeach()

  corvalin_static_library(corvalin_${folder} "${model}" ${model_links})
  corvalin_static_library(corvalin_${folder}_windows "${windows}" ${windows_links})
  corvalin_record_layer(${folder} "${folder}" ${model_layers})
  corvalin_record_layer(${folder}_windows "${folder}/windows" ${windows_layers})
endfunction()

# corvalin_window_library(<folder> DEPENDS <folder>...): a folder that is the
# window layer as a whole (the shell), above the windows of what it names.
function(corvalin_window_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
  set(links ${CORVALIN_WINDOWS_QT})
  set(layers)
  foreach(dep ${ARG_DEPENDS})
    # A window part (entries_wizard) is a windows library already.
    if(TARGET corvalin_${dep}_windows)
      set(dep ${dep}_windows)
    endif()
    list(APPEND links corvalin_${dep})
    list(APPEND layers ${dep})
  endforeach()
  corvalin_static_library(corvalin_${folder} "${sources}" ${links})
  corvalin_record_layer(${folder} "${folder}" ${layers})
endfunction()

# corvalin_window_part(<folder>/<sub> DEPENDS <layer>...): windows of a
# subsystem that stand above other subsystems' windows (the entry wizard
# hosts the relay step), built as corvalin_<folder>_<sub>.
function(corvalin_window_part path)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  string(REPLACE "/" "_" name "${path}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/${path}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${path}/*.h")
  set(links ${CORVALIN_WINDOWS_QT})
  foreach(dep ${ARG_DEPENDS})
    list(APPEND links corvalin_${dep})
  endforeach()
  corvalin_static_library(corvalin_${name} "${sources}" ${links})
  corvalin_record_layer(${name} "${path}" ${ARG_DEPENDS})
endfunction()

# Writes the layers for the unit check (layers.txt: "<layer>=<folder>=<dep>,...;"
# per library). Run it after every library is declared.
function(corvalin_layer_check)
  get_property(layers GLOBAL PROPERTY CORVALIN_LAYERS)
  set(spec "")
  foreach(layer ${layers})
    get_property(folder GLOBAL PROPERTY CORVALIN_LAYER_${layer}_SOURCES)
    get_property(deps GLOBAL PROPERTY CORVALIN_LAYER_${layer}_DEPENDS)
    string(REPLACE ";" "," deps "${deps}")
    string(APPEND spec "${layer}=${folder}=${deps};")
  endforeach()
  set(spec_file "${CMAKE_BINARY_DIR}/layers.txt")
  file(WRITE "${spec_file}.in" "${spec}")
  configure_file("${spec_file}.in" "${spec_file}" COPYONLY)
endfunction()

# corvalin_test_fixture(<target> FILES <path below tests>... LINK <target>...)
# A helper that several suites name among their SOURCES builds once, as a
# library of its own: a suite that names one of its files links it instead of
# compiling the file again.
function(corvalin_test_fixture target)
  cmake_parse_arguments(ARG "" "" "FILES;LINK" ${ARGN})
  set(files)
  foreach(file ${ARG_FILES})
    list(APPEND files "${CMAKE_SOURCE_DIR}/tests/${file}")
  endforeach()
  add_library(${target} STATIC ${files})
  target_link_libraries(${target} PUBLIC corvalin_test_support ${ARG_LINK})
  corvalin_test_settings(${target} FALSE corvalin_test_support)
  set_property(GLOBAL APPEND PROPERTY CORVALIN_TEST_FIXTURE_FILES ${files})
  foreach(file ${files})
    set_property(GLOBAL APPEND PROPERTY CORVALIN_TEST_FIXTURE_TARGETS ${target})
  endforeach()
endfunction()

# The SOURCES of a suite less the files a fixture library builds, and those
# libraries, in <sources_var> and <fixtures_var>.
function(corvalin_take_fixtures sources_var fixtures_var)
  get_property(fixture_files GLOBAL PROPERTY CORVALIN_TEST_FIXTURE_FILES)
  get_property(fixture_targets GLOBAL PROPERTY CORVALIN_TEST_FIXTURE_TARGETS)
  set(kept)
  set(fixtures)
  foreach(source ${ARGN})
    get_filename_component(full "${source}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}/tests")
    list(FIND fixture_files "${full}" index)
    if(index EQUAL -1)
      list(APPEND kept "${source}")
    else()
      list(GET fixture_targets ${index} fixture)
      list(APPEND fixtures ${fixture})
    endif()
  endforeach()
  if(fixtures)
    list(REMOVE_DUPLICATES fixtures)
  endif()
  set(${sources_var} "${kept}" PARENT_SCOPE)
  set(${fixtures_var} "${fixtures}" PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test folder, registered with CTest under the
# folder's name (tests/roster/windows: "roster_windows") and labelled with the
# subsystem, so `ctest -L roster` runs the model's and the windows' tests.
# Model suites run under a QGuiApplication; WINDOWS suites under a
# QApplication with the window helpers.
function(corvalin_test_suite folder)
  cmake_parse_arguments(ARG "WINDOWS" "SHARDS;COST" "DEPENDS;SOURCES" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  string(REGEX REPLACE "/.*" "" label "${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/tests/${folder}/*.h")
  if(NOT ARG_WINDOWS)
    file(GLOB_RECURSE windows CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/tests/${folder}/windows/*.cpp" "${CMAKE_SOURCE_DIR}/tests/${folder}/windows/*.h")
    if(windows)
      list(REMOVE_ITEM sources ${windows})
    endif()
  endif()
  if(NOT sources)
    return()
  endif()
  corvalin_take_fixtures(own_sources fixtures ${ARG_SOURCES})
  add_executable(test_${name} ${sources} ${own_sources})
  if(ARG_WINDOWS)
    target_link_libraries(test_${name} PRIVATE corvalin_test_windows_support ${fixtures} ${ARG_DEPENDS})
  else()
    target_link_libraries(test_${name} PRIVATE corvalin_test_main corvalin_test_support ${fixtures} ${ARG_DEPENDS})
  endif()
  if(ARG_WINDOWS)
    corvalin_test_settings(test_${name} TRUE corvalin_test_windows_support)
  else()
    corvalin_test_settings(test_${name} FALSE corvalin_test_support)
  endif()
  # A desktop's screen: windows that size themselves to the screen see one.
  set(environment
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/windows/offscreen-screen.json"
    "CORVALIN_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # COST n: about the seconds one of its tests takes (10 unless given). A
  # fresh build has no timings of its own, and CTest starts the dearest tests
  # first: the long suites, not the short checks, so none of them starts last.
  if(NOT ARG_COST)
    set(ARG_COST 10)
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${environment}" COST ${ARG_COST})
    return()
  endif()
  # SHARDS n: a suite much longer than the others runs as n CTest tests
  # (<name>.1 ..), each a GoogleTest shard of its tests, so that it does not
  # hold the whole run after the others are done.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}.${number} COMMAND test_${name})
    set_tests_properties(${name}.${number} PROPERTIES LABELS ${label} COST ${ARG_COST}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# Adds the target that checks each library's archive after it builds, one
# stamp per library, so a change reads again only the library it changed:
# what it references of the toolkit, the C++ library and C against
# cmake/ExternalSymbols.txt (corvalin_checks symbols), and, but in the
# primitives (they stand below the command guard, which speaks through Ui),
# that the command guard stands at every slot (cmake/CheckSlots.cmake); and
# what the executable's own objects reference, with a stamp of their own. Run
# it after every library and the executable are declared.
function(corvalin_symbol_check)
  # The program's own objects are read as a windows library's.
  set_property(GLOBAL PROPERTY CORVALIN_KIND_corvalin windows)
  if(NOT CORVALIN_CHECKS)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY CORVALIN_LIBRARIES)
  get_property(primitives GLOBAL PROPERTY CORVALIN_PRIMITIVES)
  set(stamps)
  foreach(library ${libraries})
    get_property(kind GLOBAL PROPERTY CORVALIN_KIND_${library})
    set(stamp "${CMAKE_BINARY_DIR}/checks/${library}.stamp")
    set(slots)
    if(NOT library IN_LIST primitives)
      set(slots COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=${library} -DARCHIVE=$<TARGET_FILE:${library}>
                        -P "${CMAKE_SOURCE_DIR}/cmake/CheckSlots.cmake")
    endif()
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_BINARY_DIR}/checks/corvalin_checks" symbols --nm ${CMAKE_NM} --archive $<TARGET_FILE:${library}>
              --library ${library} --allow "${CMAKE_SOURCE_DIR}/cmake/ExternalSymbols.txt"
              --scopes "every library,${kind},${library}"
      ${slots}
      COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
      DEPENDS ${library} corvalin_checks "${CMAKE_SOURCE_DIR}/cmake/ExternalSymbols.txt"
              "${CMAKE_SOURCE_DIR}/cmake/CheckSlots.cmake"
      COMMENT "Checking what ${library} references"
      VERBATIM)
    list(APPEND stamps "${stamp}")
  endforeach()
  # The program's own unit (main) is in no library: its objects are read too.
  set(stamp "${CMAKE_BINARY_DIR}/checks/corvalin.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_BINARY_DIR}/checks/corvalin_checks" symbols --nm ${CMAKE_NM} --library corvalin
            --allow "${CMAKE_SOURCE_DIR}/cmake/ExternalSymbols.txt" --scopes "every library,windows,corvalin"
            -- $<TARGET_OBJECTS:corvalin>
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS corvalin corvalin_checks "${CMAKE_SOURCE_DIR}/cmake/ExternalSymbols.txt"
    COMMENT "Checking what the program's own objects reference"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  list(APPEND stamps "${stamp}")
  # The layers on the archives: what a layer's library references of the
  # program's own is defined in a layer it depends on (corvalin_checks layers).
  get_property(layers GLOBAL PROPERTY CORVALIN_LAYERS)
  set(layer_archives)
  set(layer_libraries)
  foreach(layer ${layers})
    if(TARGET corvalin_${layer} AND "corvalin_${layer}" IN_LIST libraries)
      list(APPEND layer_archives "${layer}=$<TARGET_FILE:corvalin_${layer}>")
      list(APPEND layer_libraries corvalin_${layer})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY CORVALIN_LAYER_ARCHIVES "${layer_archives}")
  set(stamp "${CMAKE_BINARY_DIR}/checks/layers.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_BINARY_DIR}/checks/corvalin_checks" layers --nm ${CMAKE_NM}
            --layers "${CMAKE_BINARY_DIR}/layers.txt" -- ${layer_archives}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${layer_libraries} corvalin_checks "${CMAKE_BINARY_DIR}/layers.txt"
    COMMENT "Checking what each layer's library references of the program's own"
    VERBATIM)
  list(APPEND stamps "${stamp}")
  add_custom_target(corvalin_symbol_check ALL DEPENDS ${stamps})
endfunction()
