// How map objects are painted: a building never hides the one in front of it, whatever their
// sizes and on either side; names show over a building only while it is selected or placed.
#include "map/MapFixture.h"

#include "core/rules/Const.h"
#include "core/state/EnvironmentPropData.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "map/background/BackgroundManager.h"
#include "map/camera/CameraBuilding.h"
#include "map/background/MapGround.h"
#include "map/view/MapFootprint.h"
#include "map/view/MapNameLabel.h"

namespace maptest {
namespace {

class MapDrawOrder : public MapTest {
 protected:
  // Where `view`'s picture comes in the painter's order of the main camera; -1 when not drawn.
  static int PaintIndex(int mid) {
    MapItem* view = MapManager::GetItem(mid);
    if (!view) return -1;
    const engine::Renderer* body = view->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    const auto order = engine::Renderer::DrawOrder(*engine::Camera::main());
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == body) return static_cast<int>(i);
    return -1;
  }
  // Whether two objects' pictures can overlap on screen at all: their footprints' columns
  // (4 world units per tile of side) share some x.
  static bool ColumnsOverlap(const std::string& a, Dot ta, const std::string& b, Dot tb) {
    const float xa = 2.0f * (ta.Y - ta.X), xb = 2.0f * (tb.Y - tb.X);
    return std::abs(xa - xb) < 2.0f * (MapFootprint::Side(a) + MapFootprint::Side(b));
  }
};

TEST_F(MapDrawOrder, TheObjectNearerTheViewerIsPaintedLaterOnBothSidesOfEveryFootprint) {
  // The 3 x 3 hall's main tile is (10, 10): it covers X and Y 8..10, its front tile is (8, 8).
  // The 2 x 2 house on (5, 5) covers 4..5.
  struct Case {
    const char* prefab;
    Dot tile;
    const char* other;
    Dot otherTile;
    bool firstInFront;
    const char* what;
  };
  const Case cases[] = {
      {"shed", Dot(7, 10), "hall", Dot(10, 10), true, "a shed beside the hall's front, on its right"},
      {"shed", Dot(10, 7), "hall", Dot(10, 10), true, "a shed beside the hall's front, on its left"},
      {"shed", Dot(7, 8), "hall", Dot(10, 10), true, "a shed before the hall's front tile"},
      {"shed", Dot(11, 9), "hall", Dot(10, 10), false, "a shed behind the hall, on its left"},
      {"shed", Dot(9, 11), "hall", Dot(10, 10), false, "a shed behind the hall, on its right"},
      {"house1", Dot(7, 11), "hall", Dot(10, 10), true, "a house beside the hall's right side, nearer"},
      {"house1", Dot(11, 7), "hall", Dot(10, 10), true, "a house beside the hall's left side, nearer"},
      {"house1", Dot(12, 9), "hall", Dot(10, 10), false, "a house behind the hall's left side"},
      {"house1", Dot(5, 3), "house1", Dot(5, 5), true, "a house right in front of another"},
      {"house1", Dot(3, 5), "house1", Dot(5, 5), true, "a house in front of another, on the right"},
      {"shed", Dot(3, 5), "house1", Dot(5, 5), true, "a shed before the house's front, on the right"},
      {"shed", Dot(6, 4), "house1", Dot(5, 5), false, "a shed behind the house's left side"},
  };
  AddTotem(100, "Player", Dot(30, 30), 0, 40, 0, 40);
  int mid = 200;
  struct Pair {
    int a, b;
    Dot at;
    const Case* c;
  };
  std::vector<Pair> pairs;
  // Each case on its own stretch of the map, far enough from the others not to meet them.
  int shift = 0;
  for (const Case& c : cases) {
    const Dot a(c.tile.X + shift, c.tile.Y + shift), b(c.otherTile.X + shift, c.otherTile.Y + shift);
    ASSERT_TRUE(ColumnsOverlap(c.prefab, a, c.other, b)) << c.what << ": the two never overlap on screen";
    AddBuilding(c.prefab, mid, a);
    AddBuilding(c.other, mid + 20, b);
    pairs.push_back({mid, mid + 20, b, &c});
    mid += 40;
    shift += 12;
  }
  StartScene();
  for (const Pair& p : pairs) {
    CameraOnTile(p.at);
    const int a = PaintIndex(p.a), b = PaintIndex(p.b);
    ASSERT_GE(a, 0) << p.c->what;
    ASSERT_GE(b, 0) << p.c->what;
    EXPECT_EQ(a > b, p.c->firstInFront) << p.c->what << ": painted " << a << " and " << b;
  }
}

TEST_F(MapDrawOrder, AOneTileObjectSortsByItsOwnTileAndABigOneByItsFootprintsCentre) {
  struct Case {
    const char* prefab;
    Dot main;
    float depth;
  };
  const Case cases[] = {
      {"shed", Dot(4, 6), Dot(4, 6).WorldPosition().z},
      {"house1", Dot(5, 5), Dot(4, 5).WorldPosition().z},
      {"hall", Dot(10, 10), Dot(9, 9).WorldPosition().z},
      {"unknown", Dot(2, 3), Dot(2, 3).WorldPosition().z},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MapFootprint::Depth(c.prefab, c.main), c.depth) << c.prefab;
  // A troop on the tile in front of a shed's is painted after it.
  AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
  AddBuilding("shed", 200, Dot(6, 6));
  AddTroop(300, "Player", Dot(5, 6));
  StartScene();
  CameraOnTile(Dot(6, 6));
  EXPECT_GT(PaintIndex(300), PaintIndex(200));
}

class MapNames : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    AddBuilding("house1", 200, Dot(6, 6));
    AddBuilding("shed", 210, Dot(10, 4));
    StartScene();
    CameraOnTile(Dot(6, 6));
  }
  static engine::GameObject* ViewOf(int mid) {
    MapItem* v = MapManager::GetItem(mid);
    return v ? v->gameObject() : nullptr;
  }
  static std::string LabelText(int mid) {
    engine::TextMesh* t = MapNameLabel::Of(ViewOf(mid));
    return t ? t->text : std::string();
  }
};

TEST_F(MapNames, ANameShowsOnlyWhileItsBuildingsMenuIsOpen) {
  ASSERT_TRUE(ViewOf(200) && ViewOf(210));
  EXPECT_EQ(MapNameLabel::Of(ViewOf(200)), nullptr) << "no label is made before one is needed";
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(210)));

  Tap(Dot(6, 6));
  ASSERT_TRUE(MenuShown());
  EXPECT_TRUE(MapNameLabel::Shown(ViewOf(200)));
  EXPECT_EQ(LabelText(200), "民居");
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(210)));
  // The label stands over the picture and in front of everything around it.
  engine::TextMesh* label = MapNameLabel::Of(ViewOf(200));
  EXPECT_GT(label->gameObject()->position().y, ViewOf(200)->position().y);
  EXPECT_LT(label->gameObject()->position().z, ViewOf(200)->position().z);

  // Redrawing the selected building keeps its name up.
  MapManager::GetItem(200)->OnSpwan(MapManager::GetItem(200)->data);
  EXPECT_TRUE(MapNameLabel::Shown(ViewOf(200)));

  // Another building taken: the name moves to it.
  CameraOnTile(Dot(10, 4));
  Tap(Dot(10, 4));
  ASSERT_TRUE(MenuShown());
  EXPECT_EQ(MenuTitle(), "草棚((10,4))");
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(200)));
  EXPECT_TRUE(MapNameLabel::Shown(ViewOf(210)));
  EXPECT_EQ(LabelText(210), "草棚");

  MapManager::Instance->HideBuildingClickUi();
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(210)));
  EXPECT_EQ(MapNameLabel::SelectedMid(), 0);
}

TEST_F(MapNames, AViewReturnedToThePoolAndReusedShowsNoOldName) {
  Tap(Dot(6, 6));
  ASSERT_TRUE(MapNameLabel::Shown(ViewOf(200)));
  MapItem* view = MapManager::GetItem(200);
  engine::GameObject* go = view->gameObject();
  // The building is demolished while selected; its view goes back to the pool and is bound
  // to a new house.
  view->Clear();
  auto again = AddBuilding("house1", 400, Dot(8, 12));
  view->OnSpwan(again);
  EXPECT_FALSE(MapNameLabel::Shown(go));
}

TEST_F(MapNames, ThePlacementPreviewSaysWhatIsBeingBuilt) {
  Write("building2d/buildings/house1.json", R"({ "name": "house1", "components": [ { "type": "MapPlaceholderBuilding" },
      { "type": "BoxCollider2D", "size": [4, 2.4], "tag": "building" } ],
    "children": [ { "name": "bg", "components": [ { "type": "SpriteRenderer", "quad": true } ] },
                  { "name": "body", "components": [ { "type": "SpriteRenderer", "size": [8, 8] } ] } ] })");
  engine::Templates::ClearCache();
  auto d = std::make_shared<MapBuildingData>("house1", 1);
  d->Lv = 1;
  Mover()->EnterBuildingMode(d, "null");
  engine::GameObject* preview = Mover()->BuildingCamera ? Mover()->BuildingCamera->currentPreGameObj.get() : nullptr;
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(MapNameLabel::Shown(preview));
  EXPECT_EQ(MapNameLabel::Of(preview)->text, "民居");
  // No building on the map shows its name meanwhile.
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(200)));
  EXPECT_FALSE(MapNameLabel::Shown(ViewOf(210)));
}

TEST_F(MapNames, ThePlacementPreviewShowsThePictureTheBuiltViewShowsInTheSeason) {
  // The view settings as the kinds' templates carry them: an idle and a winter picture, an idle
  // one only, a totem's first level, none at all (the stand-in stays).
  const std::string hut = R"(, "idleBuildingPic": "Art/buildings/hut", "winterBuildingPic": "Art/buildings/hut_winter")";
  const std::string pole = R"(, "totemLvPic1": "Art/buildings/pole_lv1", "totemLvPic1_Winter": "Art/buildings/pole_lv1_w")";
  struct Case {
    const char* prefab;
    std::string settings;
    int month;
    const char* picture;
  };
  const Case cases[] = {
      {"house1", hut, 3, "Art/buildings/hut"},
      {"house1", hut, 12, "Art/buildings/hut_winter"},
      {"shed", R"(, "idleBuildingPic": "Art/buildings/shed")", 1, "Art/buildings/shed"},
      {"hall", pole, 7, "Art/buildings/pole_lv1"},
      {"hall", pole, 2, "Art/buildings/pole_lv1_w"},
      {"shed", "", 3, ""},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.prefab) + " in month " + std::to_string(c.month);
    Write(std::string("building2d/buildings/") + c.prefab + ".json",
          R"({ "name": ")" + std::string(c.prefab) + R"(", "components": [ { "type": "MapPlaceholderBuilding", "body": "look")" +
              c.settings + R"( }, { "type": "BoxCollider2D", "size": [4, 2.4], "tag": "building" } ],
    "children": [ { "name": "bg", "components": [ { "type": "SpriteRenderer", "quad": true } ] },
                  { "name": "look", "components": [ { "type": "SpriteRenderer", "size": [8, 8] } ] } ] })");
    engine::Templates::ClearCache();
    GameManager::pdata->gameTime = GameTime(1, c.month, 1, 1);
    auto d = std::make_shared<MapBuildingData>(c.prefab, 1);
    d->Lv = 1;
    Mover()->EnterBuildingMode(d, "null");
    engine::GameObject* preview = Mover()->BuildingCamera ? Mover()->BuildingCamera->currentPreGameObj.get() : nullptr;
    ASSERT_NE(preview, nullptr) << where;
    engine::GameObject* look = preview->Find("look");
    ASSERT_NE(look, nullptr) << where;
    EXPECT_EQ(look->GetComponent<engine::SpriteRenderer>()->sprite, c.picture) << where;
  }
}

// ---- The ground and the scenery

class MapBackdrop : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    const char* diamond =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><polygon points="50,0 100,25 50,50 0,25" fill="#8cc063"/></svg>)";
    for (const char* s : {"spring", "summer", "autumn", "winter"}) Write(std::string("Art/ground/") + s + ".svg", diamond);
    Write("Art/EnviromentsPic/bush1.svg", diamond);
  }
  static MapGround* Ground() {
    engine::GameObject* go = engine::World::Find("Ground");
    return go ? go->GetComponent<MapGround>() : nullptr;
  }
};

TEST_F(MapBackdrop, TheSeasonsGroundCoversTheViewBehindEverythingAndFollowsTheCalendar) {
  struct Case {
    int month;
    const char* picture;
  };
  const Case cases[] = {{3, "Art/ground/spring"}, {7, "Art/ground/summer"}, {10, "Art/ground/autumn"},
                        {12, "Art/ground/winter"}, {1, "Art/ground/winter"}};
  AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
  StartScene();
  // Where the whole view has positive world coordinates (tile lookups are exact there).
  CameraOnTile(Dot(5, 25));
  ASSERT_NE(Ground(), nullptr);
  for (const Case& c : cases) {
    GameManager::pdata->gameTime = GameTime(1, c.month, 1, 1);
    Step(1);
    EXPECT_EQ(Ground()->Picture(), c.picture) << "month " << c.month;
  }
  // Every point of the view lies on a shown tile, each tile laid once, all behind the roads.
  auto coversTheView = [&](const char* where) {
    const engine::Rect view = engine::Camera::main()->WorldRect();
    std::set<std::pair<int, int>> shown;
    for (engine::GameObject* t : Ground()->gameObject()->children()) {
      if (!t->activeSelf()) continue;
      EXPECT_GT(t->position().z, static_cast<float>(Const::roadZPosition)) << where;
      EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sprite, "Art/ground/winter") << where;
      const Dot d = Dot::GetGamePosByWorldPos(t->position().x, t->position().y);
      shown.insert({d.X, d.Y});
    }
    EXPECT_EQ(static_cast<int>(shown.size()), Ground()->ShownTiles()) << where << ": a tile laid twice";
    for (float fx : {0.01f, 0.25f, 0.5f, 0.75f, 0.99f})
      for (float fy : {0.01f, 0.5f, 0.99f}) {
        const float x = view.x + fx * view.w, y = view.y + fy * view.h;
        const Dot d = Dot::GetGamePosByWorldPos(x, y);
        EXPECT_TRUE(shown.count({d.X, d.Y})) << where << ": no ground under " << x << "," << y;
      }
  };
  coversTheView("first view");
  // Moving the camera lays the same pooled tiles anew.
  const std::size_t made = Ground()->gameObject()->children().size();
  CameraOnTile(Dot(9, 30));
  coversTheView("after the camera moved");
  EXPECT_LE(Ground()->gameObject()->children().size(), made + 40);
}

TEST_F(MapBackdrop, AScenePropStandsOnItsTileAtTheCanvasSizeAndSwitchesToWinter) {
  GameManager::pdata->Enviroments.Add(std::make_shared<EnvironmentPropData>("bush1", Dot(6, 6)));
  GameManager::pdata->Enviroments.Add(std::make_shared<EnvironmentPropData>("fern9", Dot(7, 6)));
  AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
  StartScene();
  ASSERT_EQ(BackgroundManager::Instance->_enviros.size(), 2u);
  auto* bush = BackgroundManager::Instance->_enviros[0]->GetComponent<engine::SpriteRenderer>();
  auto* fern = BackgroundManager::Instance->_enviros[1]->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(bush->sprite, "Art/EnviromentsPic/bush1");
  // The one-tile canvas: its ground diamond's centre (a quarter up) on the tile.
  EXPECT_FLOAT_EQ(bush->size.x, 4);
  EXPECT_FLOAT_EQ(bush->size.y, 4);
  EXPECT_FLOAT_EQ(bush->pivot.y, 0.25f);
  EXPECT_FLOAT_EQ(bush->gameObject()->position().z, Dot(6, 6).WorldPosition().z);
  // A prop without a picture stays a small disc on its tile.
  EXPECT_TRUE(fern->missingArt());
  EXPECT_LT(fern->size.x, 2);
  EXPECT_FLOAT_EQ(fern->pivot.y, 0.5f);

  GameManager::pdata->gameTime = GameTime(1, 12, 1, 1);
  BackgroundManager::Instance->RefreshBg({});
  EXPECT_EQ(bush->sprite, "Art/EnviromentsPic/bush1_w");
  EXPECT_TRUE(bush->missingArt()) << "no winter picture in this folder";
  EXPECT_LT(bush->size.x, 2);
}

}  // namespace
}  // namespace maptest
