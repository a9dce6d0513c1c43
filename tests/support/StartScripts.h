#pragma once
// Script lines a player types to reach the map, shared by the programs that drive the game
// through its script driver.
#include <string>

namespace startscripts {

// A new game of the first chapter in slot 1 under the tribe name 青石, up to the map.
inline const std::string kNewFirstChapterGame =
    "frames 5\n"
    "click userPrivateTgl\n"
    "click 开始游戏\n"
    "click-path savesList/s1\n"
    "click 第一章：河谷争雄\n"
    "click-path map/sureBtn\n"
    "click 进入\n"
    "type 青石\n"
    "click 开始\n"
    "seconds 2\n";

// One round, closed by its weekly report.
inline const std::string kOneRound =
    "click nextRoundBtn\n"
    "seconds 3\n"
    "click 好的\n"
    "frames 30\n";

}  // namespace startscripts
