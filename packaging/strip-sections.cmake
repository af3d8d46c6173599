# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package before it packs it: removes from each ELF file
# the sections that strip leaves and Debian's own packages do not carry, the
# compiler's .comment and the .note section, as dh_strip does.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(f ${staged})
  if(IS_SYMLINK ${f})
    continue()
  endif()
  file(READ ${f} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${f}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "strip ${f}: ${err}")
    endif()
  endif()
endforeach()
