# The soldier-wave editor's road: the fixture MAP.txt in a raw folder, the editor opened on it
# (kiva --dev-scene waves), one group's level changed and saved with S; the file must then read
# exactly as MAP.expected.txt.
# Takes KIVA, RESOURCES, WORK and the folder of the fixture and script, HERE.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/raw ${WORK}/data)
file(COPY ${HERE}/MAP.txt DESTINATION ${WORK}/raw)
execute_process(
  COMMAND ${KIVA} --headless --dev-scene waves --raw-dir ${WORK}/raw --data-dir ${WORK}/data
          --resources ${RESOURCES} --seed 1 --script ${HERE}/waves.script
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the wave editor: exit ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/raw/MAP.txt ${HERE}/MAP.expected.txt
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  file(READ ${WORK}/raw/MAP.txt got)
  message(FATAL_ERROR "MAP.txt after the save differs from MAP.expected.txt:\n${got}")
endif()
