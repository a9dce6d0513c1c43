// The dialog of a defence building: picture, name, hit points, and demolition after a
// confirmation, not offered while the building is being built or at work.
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/walls/WallPanel.h"
#include "tests/military/walls/WallsWorld.h"

namespace {

using wallsworld::WallsWorld;

class WallPanelTest : public WallsWorld {
 protected:
  // A panel without the button counts as not offered. activeInHierarchy also turns false when a
  // parent of the button is hidden, so the test does not depend on which object the panel switches
  // off.
  static bool Offered(WallPanel* p) { return p->crashBtn && p->crashBtn->gameObject()->activeInHierarchy(); }
  static std::string Label(WallPanel* p) {
    auto* t = p->crashBtn->gameObject()->GetComponentInChildren<engine::Text>(true);
    return t ? t->text : std::string();
  }
  // Searches the scene roots by name instead of keeping the panel pointer, which may no longer be
  // valid after closing. Roots already marked destroyed are skipped, so a closed dialog still in
  // the list does not count as open.
  static bool IsOpen() {
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed() && r->name == "WallPanel") return true;
    return false;
  }
};

TEST_F(WallPanelTest, ShowsTheWallsPictureNameAndHitPoints) {
  auto wall = AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  // std::any remembers the exact type put into it, so the wall is converted to a pointer to
  // MapBuildingData first; a shared_ptr<WallData> would be a different type to any_cast.
  auto* p = Open<WallPanel>(PanelName::WallPanel, std::shared_ptr<MapBuildingData>(wall));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WallItemData, wall);
  EXPECT_EQ(p->NameTxt->text, "土墙");
  EXPECT_EQ(p->hpTxt->text, "300/300");
  EXPECT_FLOAT_EQ(p->hpBar->fillAmount, 1.0f);
  EXPECT_EQ(p->img->sprite, "Art/buildingIcon/sandwall");
  EXPECT_TRUE(Offered(p));
  EXPECT_EQ(Label(p), "摧毁");
  p->Close();
  Step(40);

  // The hit points change while the dialog is closed, so the next opening has to read the record
  // again: 120 of 300 gives the text 120/300 and a bar filled to 0.4.
  wall->Health()->Hp(120);
  p = Open<WallPanel>(PanelName::WallPanel, std::shared_ptr<MapBuildingData>(wall));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->hpTxt->text, "120/300");
  EXPECT_FLOAT_EQ(p->hpBar->fillAmount, 0.4f);
}

// The palisade and tower templates name this dialog too.
TEST_F(WallPanelTest, TakesEveryDefenceBuilding) {
  struct Case {
    std::shared_ptr<MapBuildingData> record;
    const char* name;
    const char* hp;
  };
  // Building the table also adds the records, so all three stand on their own tiles before StartOn
  // starts the scene. The expected hit points are the maxima that WallsWorld writes for each
  // template.
  const Case cases[] = {
      {AddBuilding<DefenceBuildingData>("palisade", 700, Dot(10, 10)), "拒马", "200/200"},
      {AddBuilding<AttackerBuildingData>("bartizan", 710, Dot(12, 10)), "瞭望塔", "500/500"},
      {AddBuilding<WallData>("stonewall", 720, Dot(14, 10)), "石墙", "600/600"},
  };
  StartOn(Dot(10, 10));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* p = Open<WallPanel>(PanelName::WallPanel, c.record);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NameTxt->text, c.name);
    EXPECT_EQ(p->hpTxt->text, c.hp);
    EXPECT_TRUE(Offered(p));
    p->Close();
    Step(40);
  }
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WallPanelTest, DemolitionIsNotOfferedWhileBuildingOrWorking) {
  struct Case {
    BuildingState state;
    bool offered;
  };
  const Case cases[] = {{BuildingState::Idle, true},
                        {BuildingState::Building, false},
                        {BuildingState::Working, false},
                        {BuildingState::Uping, true},
                        {BuildingState::FilishBuilding, true}};
  auto wall = AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The state is written straight into the record between two openings, so each pass checks what
    // a freshly opened dialog makes of it. Only Building and Working hide the button.
    wall->State = c.state;
    auto* p = Open<WallPanel>(PanelName::WallPanel, std::shared_ptr<MapBuildingData>(wall));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Offered(p), c.offered);
    p->Close();
    Step(40);
  }
}

TEST_F(WallPanelTest, ConfirmedDemolitionFreesTheTileAndClosesTheDialog) {
  auto wall = AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  // Checked beforehand, so that the same question answered with false at the end proves a change.
  ASSERT_TRUE(MapManager::IsWall(Dot(10, 10)));
  Open<WallPanel>(PanelName::WallPanel, std::shared_ptr<MapBuildingData>(wall));

  Click("crashBtn");
  EXPECT_TRUE(Shows("是否要摧毁这单个建筑?"));
  // Declining comes first, because it must leave both the record and the dialog in place for the
  // second attempt.
  Click("cancelBtn");
  Step(40);
  EXPECT_NE(GameManager::GetItemData(700), nullptr) << "declined: the wall stands";
  EXPECT_TRUE(IsOpen());

  Click("crashBtn");
  Click("okBtn");
  Step(40);
  EXPECT_EQ(GameManager::GetItemData(700), nullptr) << "the wall leaves the game";
  // The record must be gone by map id and by tile, and the wall lookup and the view are asked
  // separately, so a leftover in one of them shows.
  GameManager::ItemPtr onTile;
  EXPECT_FALSE(GameManager::TryGetItemData(Dot(10, 10), onTile)) << "the tile is free";
  EXPECT_FALSE(MapManager::IsWall(Dot(10, 10)));
  EXPECT_EQ(MapManager::GetItem(700), nullptr) << "its view is gone";
  EXPECT_FALSE(IsOpen());
}

}  // namespace
