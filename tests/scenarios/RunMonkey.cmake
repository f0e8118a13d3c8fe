# Runs the monkey on one scene from an empty preferences file; fails unless skyroute exits with 0.
#   cmake -DEXE=... -DSCENE=... -DSEED=... -DCONTENT=... -DPREFS=... -P RunMonkey.cmake
file(REMOVE ${PREFS})
execute_process(COMMAND ${EXE} --headless --monkey ${SEED} --seconds 8 --scene ${SCENE} --content ${CONTENT}
                        --prefs ${PREFS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "monkey on ${SCENE} (seed ${SEED}): skyroute exited with ${status}")
endif()
