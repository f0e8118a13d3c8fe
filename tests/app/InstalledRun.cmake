# Installs the build to a fresh prefix and runs the installed game from another working folder:
#   cmake -DBUILD=build-dir -DPREFIX=dir -P InstalledRun.cmake
# It must run with no error line from its own content (share/skyroute beside bin/), and fail, naming
# the installed file, once that content loses the scene: so it never quietly read the source tree.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${err}")
endif()
foreach(part bin/skyroute share/skyroute/build.json share/skyroute/scenes/MainMenu.json)
  if(NOT EXISTS ${PREFIX}/${part})
    message(FATAL_ERROR "the install has no ${part}")
  endif()
endforeach()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
set(run ${PREFIX}/bin/skyroute --headless --scene MainMenu --frames 60 --prefs ${elsewhere}/prefs.json)
execute_process(COMMAND ${run} WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${status}")
endif()
if("${out}${err}" MATCHES "ERROR")
  message(FATAL_ERROR "the installed game printed an error line")
endif()

file(REMOVE ${PREFIX}/share/skyroute/scenes/MainMenu.json)
execute_process(COMMAND ${run} WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT "${out}${err}" MATCHES "share/skyroute/scenes/MainMenu.json")
  message(FATAL_ERROR "without its installed scene the game still ran (${status}): ${out}${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
