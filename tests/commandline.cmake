# Runs PROGRAM with the arguments ARGS (a ;-list) and checks its exit code against
# CODE and its output (standard output and error together) against the regular
# expression OUTPUT.
#   cmake -DPROGRAM=... -DARGS=... -DCODE=2 -DOUTPUT=... -P commandline.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 20)
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit code ${code}, expected ${CODE}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: the output does not match '${OUTPUT}':\n${out}${err}")
endif()
