# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' English texts: each catalog's FOLDER/translations/CATALOG_en.ts, kept up
# to date with the sources by tools/translations/lupdate.sh, compiled by lrelease into
# the translations folder beside the programs' folder, in the build tree as installed.
# common::loadInterfaceTexts (common/application/translations) finds them there.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
include(GNUInstallDirs)
set(MATHVIEWS_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/mathviews/translations)
file(RELATIVE_PATH MATHVIEWS_TRANSLATIONS_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${MATHVIEWS_TRANSLATIONS_INSTALL_DIR})

# Ninja makes an output's folder itself; make does not.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${MATHVIEWS_TRANSLATIONS_INSTALL_DIR})
set(compiled)
foreach(entry common:common derivview:derivview wingmap:wingmap iterview:iterview)
  string(REPLACE ":" ";" fields ${entry})
  list(GET fields 0 catalog)
  list(GET fields 1 folder)
  set(ts ${PROJECT_SOURCE_DIR}/${folder}/translations/${catalog}_en.ts)
  set(qm ${CMAKE_BINARY_DIR}/${MATHVIEWS_TRANSLATIONS_INSTALL_DIR}/${catalog}_en.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling the English texts of ${catalog}")
  list(APPEND compiled ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${compiled})
install(FILES ${compiled} DESTINATION ${MATHVIEWS_TRANSLATIONS_INSTALL_DIR})
