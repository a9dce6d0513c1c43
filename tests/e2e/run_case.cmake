# Runs one headless script in a fresh data folder and checks its exit code.
#
# A script may play several launches of the game on the same data folder. Lines that start with
# one of these words (after "# ") are read here and never reach the game:
#   # relaunch                 the launch so far ends; the next lines are a new launch
#   # expect-file NAME         after the launch so far, the data folder holds NAME
#   # expect-no-file NAME      ... does not hold NAME
#   # write-file NAME          before the next launch, NAME is written (a few bytes)
# The first line may be "# expect-exit N": the last launch must exit with N, every other with 0.
# A line "# kiva-args ARGS" gives every launch more options (e.g. --dev).
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
set(expected 0)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# expect-exit ([0-9]+)")
  set(expected ${CMAKE_MATCH_1})
endif()

set(extra_args)
file(STRINGS ${SCRIPT} args_line REGEX "^# kiva-args " LIMIT_COUNT 1 ENCODING UTF-8)
if(args_line MATCHES "^# kiva-args (.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

set(part "")
set(part_lines 0)
set(launches 0)

# Runs the lines gathered so far as one launch (nothing when there are none).
macro(run_launch want)
  if(part_lines GREATER 0)
    math(EXPR launches "${launches} + 1")
    set(part_file ${DATA_DIR}.launch${launches}.kiva)
    file(WRITE ${part_file} "${part}")
    execute_process(
      COMMAND ${KIVA} --headless --script ${part_file} --data-dir ${DATA_DIR} --resources ${RESOURCES} --seed 1 ${extra_args}
      RESULT_VARIABLE rc
      OUTPUT_VARIABLE out
      ERROR_VARIABLE err)
    if(NOT rc EQUAL ${want})
      message(FATAL_ERROR "launch ${launches}: exit ${rc}, expected ${want}\n--- stdout\n${out}\n--- stderr\n${err}")
    endif()
    set(part "")
    set(part_lines 0)
  endif()
endmacro()

file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  if(line MATCHES "^# (relaunch|expect-file|expect-no-file|write-file)( (.*))?$")
    set(word ${CMAKE_MATCH_1})
    set(name "${CMAKE_MATCH_3}")
    run_launch(0)
    if(word STREQUAL "expect-file" AND NOT EXISTS ${DATA_DIR}/${name})
      message(FATAL_ERROR "after launch ${launches}: ${name} is missing from the data folder")
    elseif(word STREQUAL "expect-no-file" AND EXISTS ${DATA_DIR}/${name})
      message(FATAL_ERROR "after launch ${launches}: ${name} is still in the data folder")
    elseif(word STREQUAL "write-file")
      file(WRITE ${DATA_DIR}/${name} "written by the test")
    endif()
  else()
    string(APPEND part "${line}\n")
    math(EXPR part_lines "${part_lines} + 1")
  endif()
endforeach()
run_launch(${expected})
