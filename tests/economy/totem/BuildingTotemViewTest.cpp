// The totem's map view: the outline of its area, the level pictures, the name-and-level overlay
// and a totem that is hit or captured staying on the map.
#include <set>
#include <utility>

#include "economy/totem/TotemHooks.h"
#include "map/fbx/FbxEffects.h"
#include "flow/user/UserData.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Square lists the tiles of a rectangle with both ends included, so 0..4 by 0..4 gives 25. The
// outline and picture tests call the static functions of BuildingTotem on plain values, with no
// map. The TotemView tests put a player's totem and a wild one into the state first, then
// StartOver spawns their views, which are fetched by id and stepped forward. Settings and record
// values meant to show at the spawn have to be set before StartOver.
std::vector<Dot> Square(int x0, int x1, int y0, int y1) {
  std::vector<Dot> out;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) out.push_back(Dot(x, y));
  return out;
}

TEST(TotemOutline, TheBoundaryOfAnAreaChainsIntoOneClosedLine) {
  // The expected count is the number of boundary edges plus one for the repeated first point: 3 x
  // 3 has 12 edges and so 13 points. Zero stands for an area that gives no closed line.
  const struct {
    const char* what;
    std::vector<Dot> area;
    size_t points;
  } cases[] = {
      {"a single tile has no inside neighbour", Square(0, 0, 0, 0), 0},
      {"2 x 2: a diamond of 8 edges", Square(0, 1, 0, 1), 9},
      {"a straight strip of three does not join", Square(0, 2, 0, 0), 0},
      {"3 x 3: 12 edges", Square(0, 2, 0, 2), 13},
      {"an L of three tiles: 8 edges", {Dot(0, 0), Dot(1, 0), Dot(0, 1)}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto points = BuildingTotem::OutlinePoints(c.area);
    ASSERT_EQ(points.size(), c.points);
    if (points.empty()) continue;
    EXPECT_EQ(points.front(), points.back()) << "the first point repeated at the end";
    std::set<std::pair<float, float>> distinct;
    // The last point is left out because it repeats the first: of 9 points, 8 must be distinct.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      EXPECT_EQ(points[i].z, 0);
      distinct.insert({points[i].x, points[i].y});
      // Every step runs along one tile edge: 2 across and 1 up or down.
      EXPECT_FLOAT_EQ(std::abs(points[i + 1].x - points[i].x), 2);
      EXPECT_FLOAT_EQ(std::abs(points[i + 1].y - points[i].y), 1);
    }
    EXPECT_EQ(distinct.size(), c.points - 1) << "no corner visited twice";
  }
}

TEST(TotemOutline, A2x2AreaIsTheDiamondAroundItsFourTiles) {
  auto points = BuildingTotem::OutlinePoints(Square(0, 1, 0, 1));
  // A set drops the order and the closing repeat, so the test fixes which corners are used but not
  // where the line starts or which way it runs.
  std::set<std::pair<float, float>> corners;
  for (const auto& p : points) corners.insert({p.x, p.y});
  // Tiles (0,0), (1,0), (0,1), (1,1) stand at (0,0), (-2,1), (2,1), (0,2).
  const std::set<std::pair<float, float>> expected = {{-4, 1}, {-2, 0}, {0, -1}, {2, 0},
                                                      {4, 1},  {2, 2},  {0, 3},  {-2, 2}};
  // The point (0,1), where all four tiles meet, is missing on purpose: it lies inside the area,
  // not on its boundary.
  EXPECT_EQ(corners, expected);
}

TEST(TotemPictures, TwoLevelsASetUpToFive) {
  // The expected set is half the level rounded down, plus one, and at most 5: level 7 gives 3 + 1
  // = 4, while level 10 would give 6 and stays at 5.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {10, 5}};
  for (auto [lv, set] : cases) EXPECT_EQ(BuildingTotem::PictureSet(lv), set) << "level " << lv;
}

class TotemView : public BuildingViewWorld {
 protected:
  std::shared_ptr<TotemData> mine, wild;
  void SetUp() override {
    BuildingViewWorld::SetUp();
    mine = AddTotem(1, "Player", Dot(3, 3), 0, 4, 0, 4);
    wild = std::make_shared<TotemData>("totem_wild", 2);
    wild->TilePosition = Dot(8, 3);
    wild->_partyId = "Wild";
    wild->TotemName = "野区";
    wild->Lv = 3;
    wild->_affectArea = engine::serial::List<Dot>::New();
    // The wild area is 3 x 5 tiles and does not overlap the player's, which ends at x 4.
    for (const Dot& d : Square(7, 9, 0, 4)) wild->_affectArea.Add(d);
    Items().Add(wild);
  }
  static void LinesAlwaysLit(bool on) {
    UserManager::User = std::make_shared<UserData>();
    UserManager::User->totemLineAlwaysLight = on;
  }
};

TEST_F(TotemView, TheLevelPictureAndTheOverlayShowNameLevelAndTribe) {
  // Level 10 falls into the capped picture set, hence lv5 in the sprite name while the overlay
  // still says 10.
  mine->Lv = 10;
  StartOver(Dot(5, 3));
  auto* v = View<BuildingTotem>(1);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->body->sprite, "Art/buildings/totem1_lv5");
  auto* ui = dynamic_cast<TotemUi*>(v->ui);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->totemNameTxt->text, "图腾1");
  EXPECT_EQ(ui->totemLv->text, "Lv 10");
  EXPECT_TRUE(ui->picGo->activeSelf());
  EXPECT_EQ(ui->partyImg->sprite, "Art/enemyPic/Player");
  GameManager::pdata->gameTime = GameTime(1, 1, 1, 1);
  // The season is picked up by a refresh and only adds a suffix; the picture set stays the same.
  v->Refresh();
  EXPECT_EQ(v->body->sprite, "Art/buildings/totem1_lv5_winter");

  auto* w = View<BuildingTotem>(2);
  ASSERT_NE(w, nullptr);
  auto* wui = dynamic_cast<TotemUi*>(w->ui);
  EXPECT_TRUE(OverlayShown(w)) << "the wild totem's overlay shows too";
  EXPECT_EQ(wui->totemNameTxt->text, "野区");
  EXPECT_EQ(wui->totemLv->text, "Lv 3");
  EXPECT_FALSE(wui->picGo->activeSelf()) << "no tribe picture for the wild party";
}

TEST_F(TotemView, AnOutlineIsDrawnPointByPointAndClearedThreeSecondsLater) {
  StartOver(Dot(5, 3));
  auto* v = View<BuildingTotem>(1);
  v->ShowBuildingFunctionRound();
  EXPECT_TRUE(v->isShowingLine);
  EXPECT_EQ(v->line->points.size(), 1u) << "the first point at once";
  // Each step adds one point: 1 + 5 = 6.
  Step(5);
  EXPECT_EQ(v->line->points.size(), 6u);
  // Starting afresh here would drop the line back to a single point instead of going on to 7.
  v->ShowBuildingFunctionRound();
  Step(1);
  EXPECT_EQ(v->line->points.size(), 7u) << "a request while drawing is ignored";
  // Twenty steps are more than the 14 points still missing, so drawing has to stop by itself at 20
  // edges plus the closing point.
  Step(20);
  EXPECT_EQ(v->line->points.size(), 21u) << "the 5 x 5 area's 20 edges";
  EXPECT_TRUE(v->isShowingLine);
  Step(200);
  EXPECT_TRUE(v->line->points.empty());
  EXPECT_FALSE(v->isShowingLine);
}

TEST_F(TotemView, WithLinesAlwaysLitTheOutlineStaysAndIsDrawnOnlyOnce) {
  LinesAlwaysLit(true);
  StartOver(Dot(5, 3));
  auto* v = View<BuildingTotem>(1);
  EXPECT_TRUE(v->isShowingLine) << "drawn at the spawn";
  // This is longer than all the steps after which the line was cleared in the test above, so a
  // line still there is not merely waiting for its turn.
  Step(260);
  EXPECT_EQ(v->line->points.size(), 21u);
  EXPECT_TRUE(v->isShowingLine);
  v->ShowBuildingFunctionRound();
  Step(1);
  EXPECT_EQ(v->line->points.size(), 21u) << "not drawn again";
  // An explicit hide wins over the setting and clears both the points and the flag.
  v->InternalHideTotemLine();
  EXPECT_TRUE(v->line->points.empty());
  EXPECT_FALSE(v->isShowingLine);
}

TEST_F(TotemView, TheWildTotemsLineIsBlackHalfSeenThroughTheOwnKeepsItsColour) {
  StartOver(Dot(5, 3));
  auto* own = View<BuildingTotem>(1);
  auto* w = View<BuildingTotem>(2);
  // The colour is read before anything is drawn, so the later comparison is with the untouched
  // value.
  const engine::Color templateColour = own->Line()->color;
  own->ShowBuildingFunctionRound();
  w->ShowBuildingFunctionRound();
  EXPECT_EQ(own->line->color, templateColour);
  EXPECT_EQ(w->line->color, (engine::Color{0, 0, 0, 0.5f}));
}

TEST_F(TotemView, AHitOrCapturedTotemStaysOnTheMap) {
  StartOver(Dot(5, 3));
  auto* v = View<BuildingTotem>(1);
  mine->Health()->Hp(0);
  v->RefreshOnDamage();
  EXPECT_EQ(MapManager::GetItem(1), v);
  GameManager::ItemPtr found;
  EXPECT_TRUE(GameManager::TryGetItemData(1, found));
  // Owner and hit points are changed by hand and the hook is called directly, which tests the
  // view's share of a capture apart from the rules in TotemData.
  mine->_partyId = "Party1";
  mine->Health()->Hp(mine->Health()->MaxHp());
  ASSERT_TRUE(TotemHooks::showCapture);
  TotemHooks::showCapture(*v, *mine, nullptr, {{1, 2, 0}, {3, 4, 0}});
  // One explosion on each torn-down building.
  std::vector<engine::Vec3> booms;
  for (engine::GameObject* go : engine::World::Roots())
    if (!go->destroyed() && go->GetComponent<BoomFbx>()) booms.push_back(go->position());
  // The explosions are compared in order, so they must be created in the order the positions were
  // handed over.
  EXPECT_EQ(booms, (std::vector<engine::Vec3>{{1, 2, 0}, {3, 4, 0}}));
  EXPECT_EQ(dynamic_cast<TotemUi*>(v->ui)->partyImg->sprite, "Art/enemyPic/Party1") << "drawn for its new tribe";
}

}  // namespace
}  // namespace buildingviewtest
