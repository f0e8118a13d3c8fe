# Runs one scenario file from an empty preferences file; fails unless skyroute exits with 0.
#   cmake -DEXE=... -DSCRIPT=... -DCONTENT=... -DPREFS=... -P RunScenario.cmake
file(REMOVE ${PREFS})
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} --content ${CONTENT} --prefs ${PREFS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: skyroute exited with ${status}")
endif()
