# Opens the game in a window under Xvfb, takes a screenshot of the start scene and checks that
# a PNG of the window's content came out.
file(REMOVE ${OUT})
file(REMOVE_RECURSE ${DATA_DIR})
set(script ${DATA_DIR}.kiva)
file(WRITE ${script} "frames 10\nexpect 开始游戏\nscreenshot ${OUT}\nquit\n")
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 720x1280x24" ${KIVA} --script ${script} --data-dir ${DATA_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot written\n${out}\n${err}")
endif()
file(READ ${OUT} head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "screenshot is not a PNG: ${head}")
endif()
