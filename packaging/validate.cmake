# Installs BUILD into the staging folder STAGE and validates what it put there:
# desktop-file-validate on each desktop entry, appstreamcli on each metainfo file,
# and the manual pages.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "staged install failed: ${err}")
endif()
foreach(id ${IDS})
  foreach(f bin/ share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
            share/icons/hicolor/scalable/apps/${id}.svg share/doc/mathviews/copyright)
    if(NOT EXISTS ${STAGE}/usr/${f})
      message(FATAL_ERROR "missing from the staged install: /usr/${f}")
    endif()
  endforeach()
  execute_process(COMMAND desktop-file-validate ${STAGE}/usr/share/applications/${id}.desktop
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${id}: ${out}")
  endif()
  file(READ ${STAGE}/usr/share/applications/${id}.desktop entry)
  if(NOT entry MATCHES "\nActions=projector;\n" OR NOT entry MATCHES "\nName\\[ru\\]=Крупно \\(для проектора\\)\nExec=[a-z]+ --scale fit\n")
    message(FATAL_ERROR "${id}.desktop: no action that starts the program as large as fits, for a projector")
  endif()
  # Pedantic, and clean: not even an info or a pedantic hint, but for one check.
  # AppStream 1.0 wants a homepage, and the programs have none: that warning, and
  # nothing else, is taken as an info, and only that info is let through.
  execute_process(COMMAND appstreamcli --version OUTPUT_VARIABLE version)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" version "${version}")
  set(no_homepage)
  if(version VERSION_GREATER_EQUAL 1.0)
    set(no_homepage --override=url-homepage-missing=info)
  endif()
  execute_process(COMMAND appstreamcli validate --no-net --pedantic ${no_homepage}
                          ${STAGE}/usr/share/metainfo/${id}.metainfo.xml
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "(^|\n)I: ${id}(:[0-9~]*)?: url-homepage-missing[^\n]*" "" rest "${out}")
  if(NOT code EQUAL 0 OR rest MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate ${id}: ${out}")
  endif()
endforeach()
# Each manual page in English and in Russian; SEE ALSO names the other two programs.
foreach(prog derivview wingmap iterview)
  foreach(page share/man/man1/${prog}.1.gz share/man/ru/man1/${prog}.1.gz)
    if(NOT EXISTS ${STAGE}/usr/${page})
      message(FATAL_ERROR "missing from the staged install: /usr/${page}")
    endif()
    execute_process(COMMAND gzip -dc ${STAGE}/usr/${page} OUTPUT_VARIABLE text)
    string(REGEX REPLACE ".*\n\\.SH [^\n]*\n" "" see_also "${text}")
    if(see_also MATCHES "${prog}" OR NOT see_also MATCHES "\\.BR")
      message(FATAL_ERROR "${page}: SEE ALSO must name the other two programs, not ${prog}: ${see_also}")
    endif()
  endforeach()
endforeach()
message(STATUS "desktop entries, metainfo files and manual pages valid")
