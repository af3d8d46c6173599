# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with the arguments ARGS (a ;-list) and checks its exit code against
# CODE and its output (standard output and error together) against the regular
# expression OUTPUT. ENV (a ;-list for `cmake -E env`, such as --unset=DISPLAY or
# NAME=VALUE) sets the environment; with SCALE_FACTORS (a ;-list) the program runs
# once with QT_SCALE_FACTOR (or the variable VARIABLE names) set to each, and OUTPUT
# may name the value as @VALUE@.
#   cmake -DPROGRAM=... -DARGS=... -DCODE=2 -DOUTPUT=... -P commandline.cmake
if(NOT DEFINED SCALE_FACTORS)
  set(SCALE_FACTORS "-")
endif()
if(NOT DEFINED VARIABLE)
  set(VARIABLE QT_SCALE_FACTOR)
endif()
foreach(value IN LISTS SCALE_FACTORS)
  set(env ${ENV})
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
endforeach()
