# Runs one headless script in a fresh data folder and checks its exit code.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
set(expected 0)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# expect-exit ([0-9]+)")
  set(expected ${CMAKE_MATCH_1})
endif()
execute_process(
  COMMAND ${KIVA} --headless --script ${SCRIPT} --data-dir ${DATA_DIR} --resources ${RESOURCES} --seed 1
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "exit ${rc}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
