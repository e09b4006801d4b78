# `cmake --install build --prefix P` puts the program in P/bin, its shipped
# files (help, data files) in P/share/corvalin, and a menu entry with its icon
# under P/share. The program reads its shipped files from there and writes what
# it keeps in its program folder to the user's data folder when P is read-only.
include(GNUInstallDirs)
set(CORVALIN_INSTALL_SHIPPED_DIR "${CMAKE_INSTALL_DATADIR}/corvalin")
file(RELATIVE_PATH corvalin_shipped_from_bin
  "/${CMAKE_INSTALL_BINDIR}" "/${CORVALIN_INSTALL_SHIPPED_DIR}")
target_compile_definitions(corvalin_platform PRIVATE
  CORVALIN_SHIPPED_FROM_BIN="${corvalin_shipped_from_bin}")

install(TARGETS corvalin RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(EXISTS "${CMAKE_SOURCE_DIR}/resources")
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/resources/" DESTINATION "${CORVALIN_INSTALL_SHIPPED_DIR}")
endif()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/corvalin.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/corvalin.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# ctest -L install
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME desktop_entry
  COMMAND "${DESKTOP_FILE_VALIDATE}" "${CMAKE_SOURCE_DIR}/packaging/corvalin.desktop")
add_test(NAME installed_program
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/install/check-installed.sh" "${CMAKE_BINARY_DIR}")
add_test(NAME install_script
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/install/check-install-script.sh" "${CMAKE_SOURCE_DIR}")
set_tests_properties(desktop_entry installed_program install_script PROPERTIES LABELS install)
