# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with the arguments ARGS (a ;-list) and checks its exit code against
# CODE and its output (standard output and error together) against the regular
# expression OUTPUT. ENV (a ;-list for `cmake -E env`, such as --unset=DISPLAY or
# NAME=VALUE) sets the environment; with SCALE_FACTORS (a ;-list) the program runs
# once with QT_SCALE_FACTOR (or the variable VARIABLE names) set to each, and OUTPUT
# may name the value as @VALUE@. The locale is LOCALE (LANG, with LANGUAGE, LC_ALL and
# LC_MESSAGES unset), ru_RU.UTF-8 unless given, so that the texts expected do not depend
# on the desktop the tests run on. With NO_CYRILLIC=ON the output must hold no Cyrillic
# letter.
#   cmake -DPROGRAM=... -DARGS=... -DCODE=2 -DOUTPUT=... -P commandline.cmake
if(NOT DEFINED LOCALE)
  set(LOCALE ru_RU.UTF-8)
endif()
if(NOT DEFINED SCALE_FACTORS)
  set(SCALE_FACTORS "-")
endif()
if(NOT DEFINED VARIABLE)
  set(VARIABLE QT_SCALE_FACTOR)
endif()
foreach(value IN LISTS SCALE_FACTORS)
  set(env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES LANG=${LOCALE} ${ENV})
  set(expected "${OUTPUT}")
  if(NOT value STREQUAL "-")
    list(APPEND env ${VARIABLE}=${value})
    string(REPLACE "@VALUE@" "${value}" expected "${OUTPUT}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${PROGRAM} ${ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "${env} ${PROGRAM} ${ARGS}: exit code ${code}, expected ${CODE}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${expected}")
    message(FATAL_ERROR "${env} ${PROGRAM} ${ARGS}: the output does not match '${expected}':\n${out}${err}")
  endif()
  # Cyrillic is U+0400 .. U+04FF: in UTF-8 the bytes D0 .. D3 lead it, and lead nothing else.
  string(HEX "${out}${err}" hex)
  if(NO_CYRILLIC AND hex MATCHES "^(..)*d[0-3]")
    message(FATAL_ERROR "${env} ${PROGRAM} ${ARGS}: the output has Cyrillic letters:\n${out}${err}")
  endif()
endforeach()
