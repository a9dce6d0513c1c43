// Map taps (the 0.15 s rule, one finger, not over the HUD), tile selection and the action menus.
#include "map/MapFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace maptest {
namespace {

// Drives the map through simulated fingers and direct menu calls, then checks which menu, callback
// or tip answers. A press goes from the screen point to a tile, from the tile to its record, and
// from there to the live view, unless tile selection has taken the taps over. SetUp puts a house
// and a shed in the player's area, starts the scene and centres the camera on the house, so the
// tests can turn its tile into a screen point. The tap gate, the marker pool and the menu are
// shared state, which is why the tests hide menus and markers between steps.
class MapTaps : public MapTest {
 protected:
  std::shared_ptr<MapBuildingData> house;
  void SetUp() override {
    MapTest::SetUp();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    house = AddBuilding("house1", 200, Dot(6, 6));
    AddBuilding("shed", 210, Dot(10, 4));
    StartScene();
    CameraOnTile(Dot(6, 6));
  }
  // A piece of HUD over a screen point.
  static engine::GameObject* HudOver(engine::Vec2 p) {
    auto* canvas = engine::GameObject::Create("hud");
    canvas->AddComponent<engine::Canvas>();
    auto* block = engine::GameObject::Create("block", canvas);
    auto* rt = block->AddComponent<engine::RectTransform>();
    // With anchors and pivot in the corner, the offset of 40 centres the 80 by 80 block on the
    // point: for p = (400, 300) it covers 360 to 440 and 260 to 340.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {80, 80};
    rt->SetAnchoredPosition({p.x - 40, p.y - 40});
    block->AddComponent<engine::Image>();
    // The canvas is returned, not the block, so that destroying it takes the whole piece of HUD
    // away.
    return canvas;
  }
  static int ShownMarkers() {
    int n = 0;
    // Hidden markers stay in the pool, so its size says nothing about what is shown; only active
    // entries count.
    for (const auto& r : ObjectPool::Instance->pool["virtualTile"])
      if (r && r->activeSelf()) ++n;
    return n;
  }
};

TEST_F(MapTaps, OnlyAShortPressIsATapHoweverFarTheFingerMoved) {
  struct Case {
    int frames;
    engine::Vec2 move;
    bool tap;
    const char* what;
  };
  // At 60 frames a second the limit of 0.15 s falls on frame 9. The rows stop at 8 (0.133 s) and
  // go on at 10 (0.167 s), so none depends on how the exact limit is rounded.
  const Case cases[] = {
      {1, {0, 0}, true, "a tap of one frame"},
      {6, {0, 0}, true, "0.1 s"},
      {6, {6, 4}, true, "0.1 s, the finger moving a little"},
      {8, {0, 0}, true, "0.133 s"},
      {10, {0, 0}, false, "0.167 s"},
      {12, {0, 0}, false, "0.2 s held still"},
      {12, {6, 4}, false, "0.2 s moving"},
  };
  for (const Case& c : cases) {
    // A menu left open by the row before would be taken for this row's result.
    MapManager::Instance->HideBuildingClickUi();
    CameraOnTile(Dot(6, 6));
    Press(ScreenOf(Dot(6, 6)), c.frames, c.move);
    EXPECT_EQ(MenuShown(), c.tap) << c.what;
    if (c.tap) {
      EXPECT_EQ(MenuTitle(), "民居((6,6))") << c.what;
    }
  }
}

TEST_F(MapTaps, ASideTileOpensItsBuildingTwoFingersAndTheHudOpenNothing) {
  Tap(Dot(5, 5));
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(MenuTitle(), "民居((6,6))");
  MapManager::Instance->HideBuildingClickUi();

  const engine::Vec2 p = ScreenOf(Dot(6, 6));
  engine::Input::PointerDown(0, p);
  engine::Input::PointerDown(1, p + engine::Vec2{100, 0});
  Step(1);
  // The fingers lift in different frames, so for one frame a single finger is left on the screen.
  // Its release must not pass for a tap.
  engine::Input::PointerUp(0, p);
  Step(1);
  engine::Input::PointerUp(1, p + engine::Vec2{100, 0});
  Step(1);
  EXPECT_FALSE(MenuShown()) << "two fingers";

  engine::GameObject* hud = HudOver(p);
  Step(1);
  Tap(Dot(6, 6));
  EXPECT_FALSE(MenuShown()) << "the HUD over the house";
  // Removed at once, not at the end of the frame, so the next tap already finds the house
  // uncovered.
  engine::World::DestroyImmediate(hud);
  Tap(Dot(6, 6));
  EXPECT_TRUE(MenuShown());
}

TEST_F(MapTaps, ATileWithoutARecordOrWithoutALiveViewDoesNothing) {
  // This tile lies in the player's area, but no building or unit stands on it.
  Tap(Dot(2, 12));
  EXPECT_FALSE(MenuShown());
  // Streaming hides the house, then brings it back under another object: taps find it again.
  CameraAt(-300, 300);
  CameraOnTile(Dot(6, 6));
  Tap(Dot(6, 6));
  EXPECT_TRUE(MenuShown());
}

TEST_F(MapTaps, TileSelectionRoutesTapsToTheCallbacksUntilTheHudIsTapped) {
  std::vector<Dot> chosen;
  MapManager::Instance->ActiveVirtualTile({Dot(2, 2), Dot(2, 3), Dot(3, 2)}, [&](Dot d) { chosen.push_back(d); });
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  EXPECT_EQ(ShownMarkers(), 3);
  // The markers are pooled in the order the tiles were offered, so entry 1 belongs to (2,3).
  const engine::Vec3 marker = ObjectPool::Instance->pool["virtualTile"][1]->position();
  EXPECT_EQ(marker.xy(), Dot(2, 3).WorldPosition().xy());
  EXPECT_EQ(marker.z, -10.0f);
  // A tile that was not offered still reaches the callback, which decides; the house takes no tap.
  Tap(Dot(6, 6));
  Tap(Dot(2, 3));
  EXPECT_EQ(chosen, (std::vector<Dot>{Dot(6, 6), Dot(2, 3)}));
  EXPECT_FALSE(MenuShown());
  // A tap on the HUD drops the callbacks and opens the tap gate; the markers stay.
  engine::GameObject* hud = HudOver(ScreenOf(Dot(2, 2)));
  Step(1);
  Tap(Dot(2, 2));
  // (2,2) was an offered tile, yet the count stays at two: the HUD over it took the tap before the
  // callback could.
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_TRUE(InputHandler::EventList().empty());
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_EQ(ShownMarkers(), 3);
  engine::World::DestroyImmediate(hud);
  Tap(Dot(6, 6));
  EXPECT_TRUE(MenuShown()) << "taps reach the views again";
  MapManager::Instance->HideVirtualTiles();
  EXPECT_EQ(ShownMarkers(), 0);
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
}

TEST_F(MapTaps, TheSingleActionMenuHidesFirstAndThenActs) {
  std::vector<std::string> order;
  // The action notes whether the menu is shown at the moment it runs, which is what proves the
  // order of hiding and acting.
  MapManager::Instance->OnBuildingClickShowUI(house, [&](Dot d) { order.push_back("act " + d.ToString() + (MenuShown() ? " shown" : " hidden")); });
  EXPECT_EQ(MenuTitle(), "民居((6,6))");
  EXPECT_EQ(MenuButtons(), (std::vector<std::string>{"进入"}));
  EXPECT_EQ(Menu()->gameObject()->position(), (engine::Vec3{0, 12, -10}));
  Step(1);
  Click("进入");
  EXPECT_EQ(order, (std::vector<std::string>{"act (6,6) hidden"}));
  EXPECT_FALSE(MenuShown());
  Step(1);
  EXPECT_TRUE(MenuButtons().empty());
  // Without an action the button does nothing, not even hiding the menu.
  MapManager::Instance->OnBuildingClickShowUI(house, nullptr);
  Step(1);
  Click("进入");
  EXPECT_TRUE(MenuShown());
}

TEST_F(MapTaps, TheOperationsMenuListsTheTableAndRunsItsCancelOnceWheneverItEnds) {
  std::vector<std::string> order;
  MapOperations ops = {{"移动", [&](Dot d) { order.push_back("移动 " + d.ToString()); }},
                       {"进攻", [&](Dot d) { order.push_back("进攻 " + d.ToString()); }},
                       {"待命", [&](Dot d) { order.push_back("待命 " + d.ToString()); }}};
  auto cancel = [&] { order.push_back("cancel"); };
  MapManager::Instance->OnBuildingClickShowUI(Dot(3, 4), ops, cancel);
  EXPECT_EQ(MenuTitle(), "操作");
  EXPECT_EQ(MenuButtons(), (std::vector<std::string>{"移动", "进攻", "待命"}));
  // Both menu positions in these tests fit x = 2 * (tile y - tile x) and y = tile x + tile y:
  // (3,4) gives 2 and 7, (6,6) gives 0 and 12.
  EXPECT_EQ(Menu()->gameObject()->position(), (engine::Vec3{2, 7, -10}));
  Step(1);
  Click("进攻");
  EXPECT_EQ(order, (std::vector<std::string>{"进攻 (3,4)", "cancel"}));
  EXPECT_FALSE(MenuShown());

  // A second showing ends the first: its cancel runs once, and not again later.
  order.clear();
  MapManager::Instance->OnBuildingClickShowUI(Dot(3, 4), ops, cancel);
  // The house menu brings no cancel of its own, so the one entry expected below can only come from
  // the operations menu it replaced.
  MapManager::Instance->OnBuildingClickShowUI(house, nullptr);
  MapManager::Instance->HideBuildingClickUi();
  MapManager::Instance->HideBuildingClickUi();
  EXPECT_EQ(order, (std::vector<std::string>{"cancel"}));

  // An empty table gives the title alone.
  MapManager::Instance->OnBuildingClickShowUI(Dot(3, 4), MapOperations{}, nullptr);
  Step(1);
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(MenuTitle(), "操作");
  EXPECT_TRUE(MenuButtons().empty());
  EXPECT_TRUE(Shows("操作"));
}

TEST_F(MapTaps, AnotherTribesBuildingAnswersWithATipWhenItsTotemIsShown) {
  AddTotem(101, "Party1", Dot(40, 40), 30, 50, 30, 50);
  AddBuilding("shed", 220, Dot(35, 35));
  // Run again because the totem and the shed were added after the scene had started.
  GameManager::Init();
  MapManager::Instance->LoadOneMapItem(GameManager::GetItemData(220), false);
  CameraOnTile(Dot(35, 35));
  Tap(Dot(35, 35));
  // The same wait as for the shown tip below; with a shorter one, a tip still fading in would look
  // like no tip.
  Step(15);
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(Shows("不属于自己的领地")) << "the totem has no live view";
  MapManager::Instance->LoadOneMapItem(GameManager::GetItemData(101), false);
  Tap(Dot(35, 35));
  Step(15);  // the tip fades in
  EXPECT_TRUE(Shows("不属于自己的领地"));
}

}  // namespace
}  // namespace maptest
