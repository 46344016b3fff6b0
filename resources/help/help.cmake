# The help file "qkdmupo.hlp" of the program folder: a Qt compressed help file made by
# qhelpgenerator from the HTML pages beside this file. Any page that links to a file that is
# not in the project fails the build (-c).
find_program(QHELPGENERATOR_EXECUTABLE qhelpgenerator
  PATHS /usr/lib/qt6/libexec /usr/lib/qt6/bin /usr/libexec/qt6 ${QT6_INSTALL_PREFIX}/libexec
  NO_DEFAULT_PATH)
find_program(QHELPGENERATOR_EXECUTABLE qhelpgenerator)
if(NOT QHELPGENERATOR_EXECUTABLE)
  message(FATAL_ERROR "qhelpgenerator not found: install the Debian package qt6-documentation-tools")
endif()

set(HELP_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(HELP_PROJECT ${HELP_SOURCE_DIR}/qkdmupo.qhp)
file(GLOB HELP_PAGES CONFIGURE_DEPENDS ${HELP_SOURCE_DIR}/*.html ${HELP_SOURCE_DIR}/*.css ${HELP_SOURCE_DIR}/*.txt)
set(HELP_BUILT ${CMAKE_CURRENT_BINARY_DIR}/qkdmupo.qch)
set(HELP_FILE ${PROGRAM_DIR}/qkdmupo.hlp)

# Made beside the build first and copied afterwards, so that a failed run never leaves a
# half-written help file in the program folder.
add_custom_command(
  OUTPUT ${HELP_FILE}
  COMMAND ${QHELPGENERATOR_EXECUTABLE} ${HELP_PROJECT} -c -s -o ${HELP_BUILT}
  COMMAND ${CMAKE_COMMAND} -E copy ${HELP_BUILT} ${HELP_FILE}
  DEPENDS ${HELP_PROJECT} ${HELP_PAGES}
  COMMENT "Making the help file qkdmupo.hlp"
  VERBATIM)
add_custom_target(help_file ALL DEPENDS ${HELP_FILE})
# Everything that needs the program folder's files (the program, the tests) gets the help file too.
add_dependencies(program_files help_file)
