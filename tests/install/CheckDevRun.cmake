# ./dev.sh run without a display says so at once and stops, before it installs,
# configures or builds anything: BUILD_DIR (a folder of its own) stays absent.
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
                        --unset=WAYLAND_DISPLAY BUILD_DIR=${BUILD} ${SOURCE_DIR}/dev.sh run
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT rc EQUAL 1 OR NOT err MATCHES "There is no display here")
  message(FATAL_ERROR "dev.sh run without a display: ${rc}\n${out}\n${err}")
endif()
if(EXISTS ${BUILD})
  file(REMOVE_RECURSE ${BUILD})
  message(FATAL_ERROR "dev.sh run without a display began a build first")
endif()
