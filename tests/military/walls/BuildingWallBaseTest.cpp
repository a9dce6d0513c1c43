// A wall segment's picture joins it to the walls on its four neighbouring tiles.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/military/walls/WallsWorld.h"

namespace {

using wallsworld::WallsWorld;

// Checks how a wall view picks one of sixteen pictures from the walls on its four neighbouring
// tiles. In play, CheckAround reads the shared set of wall tiles in GameManager::Walls(), and the
// choice is made when the view spawns; the editor passes its own map of placed objects to Init
// instead. Records, and the season where it matters, therefore have to be in place before StartOn.
class BuildingWallBaseTest : public WallsWorld {};

// Neighbours of (10, 10): east (11, 10), west (9, 10), south (10, 9), north (10, 11).
struct PictureCase {
  const char* walls;  // which neighbours hold walls: any of "EWSN"
  const char* picture;
};

// Four neighbours, each walled or not, give 2 x 2 x 2 x 2 = 16 combinations, and each appears here
// once. The letter order within a row does not matter.
const PictureCase kPictures[] = {
    {"", "p0"},      {"EWSN", "p4"},  {"EW", "p1ud"},  {"SN", "p1lr"}, {"WS", "p2dl"}, {"WN", "p2dr"},
    {"ES", "p2ul"},  {"EN", "p2ur"},  {"WSN", "p3d"},  {"EWS", "p3l"}, {"EWN", "p3r"}, {"ESN", "p3u"},
    {"E", "sd"},     {"W", "su"},     {"S", "sr"},     {"N", "sl"},
};

// An empty string gives no tiles, and a letter other than the four is skipped without notice.
std::vector<Dot> Neighbours(const std::string& walls) {
  std::vector<Dot> out;
  for (char c : walls) {
    switch (c) {
      case 'E': out.push_back(Dot(11, 10)); break;
      case 'W': out.push_back(Dot(9, 10)); break;
      case 'S': out.push_back(Dot(10, 9)); break;
      case 'N': out.push_back(Dot(10, 11)); break;
    }
  }
  return out;
}

TEST_F(BuildingWallBaseTest, TheSixteenPicturesFollowTheWalledNeighbours) {
  AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  auto* wall = View<BuildingSandWall>(700);
  ASSERT_NE(wall, nullptr) << "the sand wall template carries its own view";
  EXPECT_EQ(wall->pictures.size(), 16u);
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(std::string("neighbours ") + c.walls);
    // The set is edited in place, with no building behind the added tiles: the picture depends on
    // the tiles alone. It is emptied for each case so that the previous neighbours do not count
    // again.
    auto& tiles = GameManager::Walls();
    tiles.Clear();
    tiles.Add(Dot(10, 10));
    for (Dot d : Neighbours(c.walls)) tiles.Add(d);
    // A wall somewhere else touches nothing.
    tiles.Add(Dot(12, 12));
    wall->CheckAround();
    EXPECT_EQ(wall->body->sprite, std::string("Art/buildings/sandwall_") + c.picture);
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BuildingWallBaseTest, WallsSideBySideJoinWhenTheirViewsSpawn) {
  AddBuilding<WallData>("stonewall", 700, Dot(10, 10));
  AddBuilding<WallData>("stonewall", 710, Dot(11, 10));
  AddBuilding<WallData>("sandwall", 720, Dot(10, 11));
  // A palisade and a tower are no wall tiles.
  AddBuilding<DefenceBuildingData>("palisade", 730, Dot(10, 9));
  // With the palisade to the south and this tower to the west, view 700 would show p4 if either
  // kind of building counted as a wall along with the other.
  AddBuilding<AttackerBuildingData>("bartizan", 740, Dot(9, 10));
  StartOn(Dot(10, 10));
  ASSERT_NE(View<BuildingStoneWall>(700), nullptr);
  EXPECT_EQ(View(700)->body->sprite, "Art/buildings/stonewall_p2ur") << "walls east and north";
  EXPECT_EQ(View(710)->body->sprite, "Art/buildings/stonewall_su") << "a wall to the west only";
  EXPECT_EQ(View(720)->body->sprite, "Art/buildings/sandwall_sr") << "a wall to the south only";
  EXPECT_NE(View<DefenceBuildingBase>(730), nullptr);
  EXPECT_EQ(View<BuildingWallBase>(730), nullptr) << "the palisade is a plain defence building";
  EXPECT_NE(View<Bartizan>(740), nullptr);
  EXPECT_EQ(View<BuildingWallBase>(740), nullptr);
}

TEST_F(BuildingWallBaseTest, APictureChangesOnlyWhenItsOwnViewSpawnsAgain) {
  AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  ASSERT_EQ(View(700)->body->sprite, "Art/buildings/sandwall_p0");
  auto added = std::make_shared<WallData>("sandwall", 710);
  added->TilePosition = Dot(10, 11);
  added->Lv = 1;
  GameManager::SetBuilding(added, false);
  ASSERT_TRUE(MapManager::IsWall(Dot(10, 11)));
  // The new wall is already in the tile set, yet Refresh does not look at the neighbours again.
  // Only the spawn below does, and it finds the wall to the north.
  View(700)->Refresh();
  EXPECT_EQ(View(700)->body->sprite, "Art/buildings/sandwall_p0") << "a redraw keeps the spawned choice";
  View(700)->OnSpwan(View(700)->data);
  EXPECT_EQ(View(700)->body->sprite, "Art/buildings/sandwall_sl");
}

TEST_F(BuildingWallBaseTest, WinterDrawsTheChosenPicturesSnowyVariant) {
  AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  AddBuilding<WallData>("sandwall", 710, Dot(9, 10));
  // Set before the views spawn. The neighbour to the west selects su, and winter adds its suffix
  // to that choice.
  GameManager::pdata->gameTime = GameTime(1, 12, 1, 1);
  ASSERT_EQ(GameManager::CurrentWeather(), Weather::winter);
  StartOn(Dot(10, 10));
  EXPECT_EQ(View(700)->body->sprite, "Art/buildings/sandwall_su_winter");
}

TEST_F(BuildingWallBaseTest, TheEditorCountsNeighbourObjectsCarryingAWallView) {
  AddBuilding<WallData>("sandwall", 700, Dot(10, 10));
  StartOn(Dot(10, 10));
  BuildingWallBase* wall = View(700);
  ASSERT_NE(wall, nullptr);
  std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual> placed;
  placed[Dot(5, 6)] = wall->gameObject();                         // north of (5, 5): a wall
  placed[Dot(6, 5)] = engine::GameObject::Create("plainObject");  // east: no wall view
  placed[Dot(4, 5)] = nullptr;                                    // west: an empty entry
  // The tile passed in counts, not the record's (10,10). Of the three entries only the north one
  // carries a wall view, which gives the same picture as a single N.
  wall->Init(Dot(5, 5), placed);
  EXPECT_EQ(wall->body->sprite, "Art/buildings/sandwall_sl");
  // The wall's own object serves as a neighbour again, since only the presence of a wall view
  // matters. North and south together give p1lr.
  placed[Dot(5, 4)] = wall->gameObject();
  wall->Init(Dot(5, 5), placed);
  EXPECT_EQ(wall->body->sprite, "Art/buildings/sandwall_p1lr");
}

}  // namespace
