# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file carrying the release number says VERSION, the one of
# project(VERSION): the top entry of the Debian changelog, the newest <release> of
# each metainfo file and the .TH header of each manual page. Names each file that
# says another number, or none.
#   cmake -DVERSION=1.0.0 -DSOURCE=<source dir> -P versions.cmake
set(wrong)

file(STRINGS ${SOURCE}/packaging/changelog top LIMIT_COUNT 1)
if(NOT top MATCHES "^mathviews \\(([^)]*)\\) ")
  list(APPEND wrong "packaging/changelog: the first line names no release: ${top}")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  list(APPEND wrong "packaging/changelog: the top entry is ${CMAKE_MATCH_1}")
endif()

# AppStream lists the releases newest first.
file(GLOB metainfos RELATIVE ${SOURCE} ${SOURCE}/packaging/*.metainfo.xml)
foreach(name ${metainfos})
  file(READ ${SOURCE}/${name} text)
  if(NOT text MATCHES "<release [^>]*version=\"([^\"]*)\"")
    list(APPEND wrong "${name}: no <release>")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND wrong "${name}: the newest <release> is ${CMAKE_MATCH_1}")
  endif()
endforeach()

# .TH TITLE SECTION DATE "mathviews VERSION" MANUAL
file(GLOB_RECURSE pages RELATIVE ${SOURCE} ${SOURCE}/packaging/man/*.1)
foreach(name ${pages})
  file(STRINGS ${SOURCE}/${name} header REGEX "^\\.TH ")
  if(NOT header MATCHES "^\\.TH [^ ]+ [0-9]+ \"[^\"]*\" \"mathviews ([^\"]*)\"")
    list(APPEND wrong "${name}: the .TH header names no mathviews release: ${header}")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND wrong "${name}: the .TH header says ${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT metainfos OR NOT pages)
  list(APPEND wrong "no metainfo files or manual pages found under ${SOURCE}/packaging")
endif()
if(wrong)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "files that do not say release ${VERSION} of CMakeLists.txt:\n  ${lines}")
endif()
list(LENGTH metainfos m)
list(LENGTH pages p)
message(STATUS "release ${VERSION} in the changelog, ${m} metainfo files and ${p} manual pages")
