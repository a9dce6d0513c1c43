# The brush editor's road, headless: a developer opens `--dev-scene bigmap --drama e2e`, paints
# buildings, can-hold tiles and roads, switches brushes, and the three layer files (and the two
# copies under the data folder) hold exactly what was painted.
# Takes KIVA, RESOURCES, WORK and the folder of the script, HERE.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/raw/DramaRoad ${WORK}/data)
# A road file from before: read once, kept and extended.
file(WRITE ${WORK}/raw/DramaRoad/roade2e.txt "3,3,1\r3,4,1")
execute_process(
  COMMAND ${KIVA} --headless --dev-scene bigmap --drama e2e --raw-dir ${WORK}/raw --data-dir ${WORK}/data
          --resources ${RESOURCES} --seed 1 --script ${HERE}/bigmap_paint.script
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
macro(expect_text file want)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no ${file}\n${err}")
  endif()
  file(READ ${file} got)
  if(NOT got STREQUAL "${want}")
    message(FATAL_ERROR "${file} holds [${got}], expected [${want}]")
  endif()
endmacro()
expect_text(${WORK}/raw/DramaBuilding/buildinge2e.txt "5,5,house\r8,2,house")
expect_text(${WORK}/data/Resources/Files/DramaBuilding/e2e.txt "5,5,house\r8,2,house")
expect_text(${WORK}/raw/DramaPlaceCanhold/canholde2e.txt "1,1\r1,2\r2,2")
expect_text(${WORK}/raw/DramaRoad/roade2e.txt "3,3,1\r3,4,1\r3,5,1\r4,5,1")
expect_text(${WORK}/data/Resources/Files/DramaRoad/e2e.txt "3,3,1\r3,4,1\r3,5,1\r4,5,1")
