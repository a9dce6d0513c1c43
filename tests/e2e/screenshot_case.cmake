# Opens the game in a window under Xvfb and takes screenshots of the title, the save slots and a
# scenario's detail, and checks that a PNG of the window's content came out for each.
string(REPLACE ".png" "-slots.png" OUT_SLOTS ${OUT})
string(REPLACE ".png" "-detail.png" OUT_DETAIL ${OUT})
file(REMOVE ${OUT} ${OUT_SLOTS} ${OUT_DETAIL})
file(REMOVE_RECURSE ${DATA_DIR})
set(script ${DATA_DIR}.kiva)
file(WRITE ${script} "frames 10\nexpect 开始游戏\nscreenshot ${OUT}\n"
  "click userPrivateTgl\nclick 开始游戏\nframes 30\nexpect 选择存档\nscreenshot ${OUT_SLOTS}\n"
  "click-path savesList/s1\nclick 第一章：河谷争雄\nframes 10\nexpect 难度:普通\nscreenshot ${OUT_DETAIL}\nquit\n")
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 720x1280x24" ${KIVA} --script ${script} --data-dir ${DATA_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}\n${out}\n${err}")
endif()
foreach(png IN ITEMS ${OUT} ${OUT_SLOTS} ${OUT_DETAIL})
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no screenshot ${png} written\n${out}\n${err}")
  endif()
  file(READ ${png} head LIMIT 8 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "screenshot ${png} is not a PNG: ${head}")
  endif()
endforeach()
