# The scenario editor's road from an empty scenario to a game, in three launches:
#   1. the editor builds e2edrama in a raw folder (editor_build.script),
#   2. kiva-drama --from-editor checks it and ships it into a scratch copy of the resources,
#   3. a new game on it (KIVA_DEV_DRAMA=e2edrama) finds what the editor placed (editor_play.script);
# then a shipped scenario goes to the editor with kiva-drama --to-editor and is saved untouched.
# Takes KIVA, KIVA_DRAMA, RESOURCES, WORK and the folder of the scripts, HERE.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/raw ${WORK}/edit-data ${WORK}/play-data)
file(COPY ${RESOURCES}/ DESTINATION ${WORK}/resources)

macro(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
endmacro()

step("the editor" ${KIVA} --headless --editor e2edrama --raw-dir ${WORK}/raw --data-dir ${WORK}/edit-data
     --resources ${RESOURCES} --seed 1 --script ${HERE}/editor_build.script)
if(NOT EXISTS ${WORK}/raw/dramas/e2edrama.txt)
  message(FATAL_ERROR "the editor wrote no raw/dramas/e2edrama.txt")
endif()
step("kiva-drama --from-editor" ${KIVA_DRAMA} --resources ${WORK}/resources --from-editor ${WORK}/raw e2edrama)
foreach(f Dramas/e2edrama.bytes Dramas/src/e2edrama.drama)
  if(NOT EXISTS ${WORK}/resources/${f})
    message(FATAL_ERROR "kiva-drama --from-editor left no ${f}")
  endif()
endforeach()
step("kiva-drama --check" ${KIVA_DRAMA} --resources ${WORK}/resources --check e2edrama)
step("the game" ${CMAKE_COMMAND} -E env KIVA_DEV_DRAMA=e2edrama
     ${KIVA} --headless --data-dir ${WORK}/play-data --resources ${WORK}/resources --seed 1
     --script ${HERE}/editor_play.script)

# A shipped scenario through the editor and back: put in place, saved untouched, the same bytes.
step("kiva-drama --to-editor" ${KIVA_DRAMA} --resources ${RESOURCES} --to-editor ${WORK}/raw drama001)
step("the editor on drama001" ${KIVA} --headless --editor drama001 --raw-dir ${WORK}/raw --data-dir ${WORK}/edit-data
     --resources ${RESOURCES} --seed 1 --script ${HERE}/editor_resave.script)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/raw/dramas/drama001.txt ${RESOURCES}/Dramas/drama001.bytes
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "drama001 saved untouched by the editor differs from Dramas/drama001.bytes")
endif()
