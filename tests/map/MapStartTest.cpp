// The map scene's start order: the caches before any view, troops, wagons and roads at the
// start, standing items only by streaming afterwards, then the HUD, the other tribes, the camera.
#include "map/MapFixture.h"

#include "map/background/BackgroundManager.h"

namespace maptest {
namespace {

class MapStart : public MapTest {
 protected:
  std::vector<std::string> order;

  void Build() {
    AddTotem(100, "Player", Dot(30, 30), 26, 34, 26, 34);
    AddBuilding("house1", 200, Dot(32, 32));
    AddBuilding("shed", 210, Dot(150, 150));  // far from the camera
    AddTroop(300, "Player", Dot(160, 160));   // far from the camera too
    AddWagon(310, "Player", Dot(28, 28));
    GameManager::pdata->Roads = engine::serial::List<Dot>::New();
    for (int x = 20; x < 25; ++x) GameManager::pdata->Roads.Add(Dot(x, 20));
    MapHooks::initHud = [this] {
      GameManager::ItemPtr house;
      order.push_back(std::string("hud") + (GameManager::TryGetItemData(Dot(31, 31), house) ? " caches" : " no-caches") +
                      (MapManager::GetItem(300) ? " troop" : "") + (MapManager::GetItem(310) ? " wagon" : "") +
                      (MapManager::GetItem(200) ? " house" : "") +
                      " roads=" + std::to_string(BackgroundManager::Instance->ShownRoads()));
    };
    MapHooks::loadAiSideFile = [this] { order.push_back("aiLoad"); };
    MapHooks::activeEnemyAi = [this] { order.push_back("aiActive focus=" + std::to_string(GameManager::CurrentCameraFocusTotemMid())); };
    MapHooks::initMinimap = [this] { order.push_back("minimap focus=" + std::to_string(GameManager::CurrentCameraFocusTotemMid())); };
    MapHooks::setUserLogin = [this] { order.push_back("login"); };
    StateHooks::addPlayerEvent = [this](const std::string& id, int n, const std::string& sub) {
      order.push_back("event " + id + "/" + std::to_string(n) + "/" + sub);
    };
  }
};

TEST_F(MapStart, CachesBeforeViewsUnitsAndRoadsAtStartStandingItemsByStreaming) {
  Build();
  StartScene();
  // Side tiles resolve to the house through the caches; the troop and wagon views were made
  // at once although the troop stands far away; the house had no view yet.
  const std::vector<std::string> expected = {"hud caches troop wagon roads=5", "aiLoad", "aiActive focus=-1",
                                             "minimap focus=100", "login"};
  EXPECT_EQ(order, expected);
  // The camera glides to the player's first totem, and streaming makes the views around it,
  // never the far shed.
  EXPECT_EQ(MapManager::GetItem(200), nullptr);
  Step(60);
  EXPECT_NE(MapManager::GetItem(200), nullptr);
  EXPECT_EQ(MapManager::GetItem(210), nullptr);
  EXPECT_TRUE(MapManager::GetItem(300)->gameObject()->activeSelf());
  // The camera goes to the player's first totem.
  const engine::Vec3 target = Mover()->m_CameraOffset;
  const engine::Vec3 totem = Dot(30, 30).WorldPosition();
  EXPECT_EQ(target.x, totem.x);
  EXPECT_EQ(target.y, totem.y);
}

TEST_F(MapStart, TutorialCountsTheOpeningInsteadOfBuildingTheMinimap) {
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  Build();
  StartScene();
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[3], "event open/2/0");
  EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const std::string& s) { return s.starts_with("minimap"); }), 0);
}

TEST_F(MapStart, WithoutAPlayerTotemTheCameraStaysWhereTheSceneBuiltIt) {
  AddTotem(100, "Party1", Dot(30, 30), 26, 34, 26, 34);
  StartScene();
  EXPECT_EQ(Mover()->m_CameraOffset.x, 0.0f);
  EXPECT_EQ(Mover()->m_CameraOffset.y, 0.0f);
  EXPECT_EQ(GameManager::CurrentCameraFocusTotemMid(), -1);
}

TEST_F(MapStart, EveryStartReplacesTheRegistryAndTheListeners) {
  Build();
  StartScene();
  ASSERT_NE(MapManager::GetItem(300), nullptr);
  // Two listeners of the round's flag, two of the background per winter event.
  EXPECT_EQ(EventCenter::HandlerCount(TopEventType::ToWinter), 3);
  EXPECT_EQ(EventCenter::HandlerCount(TopEventType::WinterEnd), 3);
  // A second start of the scene (a reload) starts from empty registries and the same listeners.
  engine::World::LoadScene("map");
  Step(1);
  EXPECT_EQ(EventCenter::HandlerCount(TopEventType::ToWinter), 3);
  ASSERT_NE(MapManager::GetItem(300), nullptr);
  EXPECT_TRUE(MapManager::GetItem(300)->gameObject()->activeSelf());
  EXPECT_EQ(MapManager::GetItem(300)->mapMid, 300);
}

}  // namespace
}  // namespace maptest
