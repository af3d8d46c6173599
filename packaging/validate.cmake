# Installs BUILD into the staging folder STAGE and validates what it put there:
# desktop-file-validate on each desktop entry, appstreamcli on each metainfo file.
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
  execute_process(COMMAND appstreamcli validate --no-net ${STAGE}/usr/share/metainfo/${id}.metainfo.xml
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate ${id}: ${out}")
  endif()
endforeach()
message(STATUS "desktop entries and metainfo files valid")
