// The cheat key and its boxes on the headless host: Tab opens another box each time, a box's
// cheat works in it, and only the level cheat (or a refused cheat) leaves its box open.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameManager.h"
#include "editor/dev/CheatGrants.h"
#include "editor/dev/CheatLister.h"
#include "editor/dev/DevEditorsWorld.h"
#include "support/StateWorld.h"

namespace {

class CheatBoxTest : public devtest::DevEditorsWorld {
 protected:
  void SetUp() override {
    DevEditorsWorld::SetUp();
    GameManager::Reset();
    GameManager::pdata = stateworld::NewState("drama001", "kiva_1", {"Player"});
    totem = stateworld::AddIdleTotem(1, "Player", 0, 4, 0, 4);
    GameManager::Init();
    GameManager::CurrentCameraFocusTotemMid(1);
    cheats::AddCheatCode();
    Frames(1);
  }
  void TearDown() override {
    DevEditorsWorld::TearDown();
    GameManager::Reset();
  }
  // Presses the first of the visible buttons with this label (boxes lie over each other).
  void PressFirst(const std::string& label) {
    auto found = engine::UiQuery::FindPressable(label);
    ASSERT_FALSE(found.empty()) << label << "\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [this] { Frames(1); });
    Frames(1);
  }
  std::shared_ptr<TotemData> totem;
};

TEST_F(CheatBoxTest, EachTabOpensAnotherBoxAndOnlyTheLevelCheatOrARefusalKeepsItsBox) {
  PressKey("tab");
  PressKey("tab");
  EXPECT_EQ(RootsNamed("CheatBox"), 2);
  EXPECT_EQ(PressableCount("添加目前区域升级图腾所需要的资源"), 2);
  EXPECT_EQ(PressableCount("升级图腾max、"), 2);

  PressFirst("升级图腾max、");
  EXPECT_EQ(totem->Lv, 10);
  EXPECT_TRUE(Shows("success+UpTotemToMaxNow:图腾110"));
  EXPECT_EQ(RootsNamed("CheatBox"), 2);

  // The totem has no warehouse: the goods cheat says so and its box stays.
  PressFirst("添加goods");
  EXPECT_TRUE(Shows(cheatgrants::kNoWarehouseTip));
  EXPECT_EQ(RootsNamed("CheatBox"), 2);

  PressFirst("添加所有将领");
  EXPECT_TRUE(Shows("success+allhewro"));
  EXPECT_EQ(RootsNamed("CheatBox"), 1);
  EXPECT_FALSE(GameManager::pdata->heros.View().empty());
  // The other box still works.
  PressFirst("添加所有将领");
  EXPECT_EQ(RootsNamed("CheatBox"), 0);
}

}  // namespace
