// The minimap: one icon per totem in its tribe's colour, a rebuild after a capture, and none in
// the tutorial.
#include "map/background/BackgroundFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "core/rules/DataConstructor.h"
#include "map/minimap/MipMapUtil.h"

namespace maptest {
namespace {

// Checks the minimap's totem icons: their number, tint and layer, the rebuild after owners change,
// taps over the minimap, and the tutorial without one. SetUp places a Player, a Party1 and a Wild
// totem before the scene starts, and icons are then found by the world position of their totem's
// tile. An owner changed after StartScene reaches the icons through MipMapCamera's Refresh.
class Minimap : public BackgroundTest {
 protected:
  std::shared_ptr<TotemData> mine, theirs, wild;
  void SetUp() override {
    BackgroundTest::SetUp();
    mine = AddTotem(100, "Player", Dot(5, 5), 3, 7, 3, 7);
    theirs = AddTotem(200, "Party1", Dot(20, 5), 18, 22, 3, 7);
    wild = AddTotem(300, "Wild", Dot(5, 20), 3, 7, 18, 22);
  }
  static engine::Color Tint(engine::GameObject* icon) { return icon->GetComponentInChildren<engine::SpriteRenderer>(true)->color; }
  // The depth of 110 matches the one used in the tap test, so both conversions meet the same
  // plane.
  static Dot TileAtScreenForTest(engine::Vec2 p) {
    const engine::Vec3 w = engine::Camera::main()->ScreenToWorldPoint({p.x, p.y, 110});
    return Dot::GetGamePosByWorldPos(w.x, w.y);
  }
  // x and y must match the tile's world position exactly, and z is ignored. The result is null
  // when no icon stands there, while Tint needs a real icon.
  static engine::GameObject* IconAt(Dot d) {
    const engine::Vec3 w = d.WorldPosition();
    for (engine::GameObject* icon : MipMapCamera::Instance->Icons()) {
      const engine::Vec3 p = icon->position();
      if (p.x == w.x && p.y == w.y) return icon;
    }
    return nullptr;
  }
};

TEST_F(Minimap, EachTotemHasAnIconTintedByItsOwnerAndTheWildOneStaysPlain) {
  StartScene();
  ASSERT_NE(MipMapCamera::Instance, nullptr);
  EXPECT_EQ(MipMapCamera::Instance->Pools.size(), 2u) << "the wild icon is not among the tinted ones";
  ASSERT_EQ(MipMapCamera::Instance->Icons().size(), 3u);
  EXPECT_EQ(Tint(IconAt(Dot(5, 5))), engine::Color::FromHex("#3d75cc"));
  EXPECT_EQ(Tint(IconAt(Dot(20, 5))), engine::Color::FromHex("#e68529"));
  EXPECT_EQ(Tint(IconAt(Dot(5, 20))), engine::Color::White());
  for (engine::GameObject* icon : MipMapCamera::Instance->Icons())
    EXPECT_EQ(icon->layer, MipMapCamera::kLayer) << "only the minimap's camera draws the icons";
  EXPECT_FALSE(engine::Camera::main()->Draws(MipMapCamera::kLayer));
}

TEST_F(Minimap, ATribeMissingFromTheColourTableIsWhite) {
  // Changed before StartScene, so the icon is tinted for the new owner when it is first built.
  theirs->_partyId = "Party9";
  StartScene();
  EXPECT_EQ(Tint(IconAt(Dot(20, 5))), engine::Color::White());
  EXPECT_EQ(MapManager::MipUtil()->GetColor("Party9"), engine::Color::White());
  EXPECT_EQ(MapManager::MipUtil()->GetColor("Party1"), engine::Color::FromHex("#e68529"));
}

TEST_F(Minimap, ABuildingsColourIsItsTribesColourNumberFromTheTribeTable) {
  // The tribe table here: Player 1, Wild 0, Party1 3; a tribe without a row counts as 0.
  auto stray = AddTotem(400, "Party9", Dot(30, 30), 29, 31, 29, 31);
  EXPECT_EQ(mine->BuildingColor(), PartyColor::blue);
  EXPECT_EQ(theirs->BuildingColor(), PartyColor::organge);
  // Colour numbers 0 and 1 both come out as blue, so Wild and a tribe without a row look like the
  // Player here.
  EXPECT_EQ(wild->BuildingColor(), PartyColor::blue);
  EXPECT_EQ(stray->BuildingColor(), PartyColor::blue);
  theirs->_partyId = "Player";
  EXPECT_EQ(theirs->BuildingColor(), PartyColor::blue) << "read from the owner of the moment";
}

TEST_F(Minimap, ARebuildAfterACaptureTakesTheNewOwnersAndLeavesNoOldIcons) {
  StartScene();
  wild->_partyId = "Party1";
  theirs->_partyId = "Player";
  MipMapCamera::Instance->Refresh();
  Step(1);
  EXPECT_EQ(MipMapCamera::Instance->Icons().size(), 3u) << "the formerly wild icon is gone too";
  // Both captured totems now have tinted owners, so the pools grow from 2 to 3 while the icon
  // count stays 3.
  EXPECT_EQ(MipMapCamera::Instance->Pools.size(), 3u);
  EXPECT_EQ(Tint(IconAt(Dot(20, 5))), engine::Color::FromHex("#3d75cc"));
  EXPECT_EQ(Tint(IconAt(Dot(5, 20))), engine::Color::FromHex("#e68529"));
  // Sums over each root of that name, so a container left from before the rebuild would show up as
  // 3 + 3 = 6.
  int shown = 0;
  for (engine::GameObject* root : engine::World::Roots())
    if (root->name == "MipMapIcons") shown += static_cast<int>(root->children().size());
  EXPECT_EQ(shown, 3);
}

TEST_F(Minimap, ATapOnTheMinimapDoesNotTapTheBuildingUnderIt) {
  AddBuilding("house1", 500, Dot(5, 4));
  StartScene();
  auto* mini = MipMapCamera::Instance->gameObject()->GetComponent<engine::Camera>();
  const engine::Rect r = mini->pixelRect();
  const engine::Vec2 spot{r.x + r.w / 2, r.y + r.h / 2};
  // The main camera moved so that the house stands under the minimap's middle.
  engine::Camera* cam = engine::Camera::main();
  CameraOnTile(Dot(5, 4));
  const engine::Vec3 house = Dot(5, 4).WorldPosition();
  const engine::Vec3 under = cam->ScreenToWorldPoint({spot.x, spot.y, 110});
  const engine::Vec3 at = cam->gameObject()->position();
  // Moves the camera by the gap between the house and the point now under the spot. If the house
  // is at x 5 and that point at x 2, the camera goes 3 to the right and the spot then falls on the
  // house.
  CameraAt(at.x + house.x - under.x, at.y + house.y - under.y);
  ASSERT_EQ(TileAtScreenForTest(spot), Dot(5, 4));
  struct Case {
    bool minimapShown;
    bool menu;
  };
  // The second case is the control: with the minimap's camera off, the same press opens the menu,
  // so the first case fails to open it because of the minimap and not because the press missed.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    // Closes any menu from an earlier case, so MenuShown tells about this press alone.
    MapManager::Instance->HideBuildingClickUi();
    mini->SetEnabled(c.minimapShown);
    Press(spot, 1);
    EXPECT_EQ(MenuShown(), c.menu) << (c.minimapShown ? "under the minimap" : "without the minimap");
  }
}

TEST_F(Minimap, TheTutorialHasNoMinimapEvenAfterAGameThatHadOne) {
  StartScene();
  ASSERT_NE(MipMapCamera::Instance, nullptr);
  engine::World::Reset();
  EXPECT_EQ(MipMapCamera::Instance, nullptr) << "cleared with its scene";
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  StartScene();
  EXPECT_EQ(MipMapCamera::Instance, nullptr);
  engine::GameObject* minimap = nullptr;
  for (engine::GameObject* root : engine::World::Roots())
    if (root->name == "MipMapCamera") minimap = root;
  // The object itself stays in the tutorial's scene; only Instance is null and its camera is
  // disabled.
  ASSERT_NE(minimap, nullptr);
  EXPECT_FALSE(minimap->GetComponent<engine::Camera>()->enabled()) << "no empty minimap frame on the screen";
}

}  // namespace
}  // namespace maptest
