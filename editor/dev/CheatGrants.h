#pragma once
// What the four cheats of the cheat box grant to the player's side. Each works on the focused
// totem (the one whose area holds the tile under the camera) except the heroes' cheat, and each
// answers with the tip to show and whether it changed the game.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"

class TotemData;

struct CheatOutcome {
  bool granted = false;
  std::string tip;
};

namespace cheatgrants {

// Shown when the camera is over no totem's area, or over a totem that has no warehouse.
inline constexpr const char* kNoAreaTip = "镜头下没有图腾区域，作弊未生效";
inline constexpr const char* kNoWarehouseTip = "这个图腾区域没有仓库，作弊未生效";

// The focused totem; none when the camera is over no totem's area.
std::shared_ptr<TotemData> FocusedTotem();

// The six goods of the goods cheat, 2000 each, in their order.
std::vector<SingleReward> SixGoods();

// The focused totem's sacrifice cost, into its warehouse.
CheatOutcome AddAssetThisTotemNeed();
// One new hero per hero-table row whose id contains "h1", skipping one-of-a-kind heroes the
// game already holds.
CheatOutcome AddAllHeroToPdata();
// 2000 each of the six goods, into the focused totem's warehouse.
CheatOutcome AddAllAssetThisTotemNeed();
// The focused totem's level to its highest.
CheatOutcome UpTotemToMaxNow();

}  // namespace cheatgrants
