# Runs EXE with ARGS (and a fresh preferences file PREFS) and checks its exit status and output.
#   cmake -DEXE=... "-DARGS=a;b" -DPREFS=... [-DSEED=file] -DSTATUS=2 -DPATTERN=regex -DLAST=regex
#         -P ExpectRun.cmake
# PATTERN (if given) must match somewhere in stdout and stderr; LAST (if given) must match the last
# line of stdout. SEED (if given) is a preferences file the run starts from.
file(REMOVE ${PREFS})
if(SEED)
  configure_file(${SEED} ${PREFS} COPYONLY)
endif()
execute_process(COMMAND ${EXE} ${ARGS} --prefs ${PREFS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(PATTERN AND NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "output does not match: ${PATTERN}")
endif()
if(LAST)
  string(REGEX REPLACE "\n+$" "" trimmed "${out}")
  string(REGEX REPLACE "^.*\n" "" lastLine "${trimmed}")
  if(NOT lastLine MATCHES "${LAST}")
    message(FATAL_ERROR "last line \"${lastLine}\" does not match: ${LAST}")
  endif()
endif()
file(REMOVE ${PREFS})
