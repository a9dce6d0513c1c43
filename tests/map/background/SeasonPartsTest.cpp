// The small parts building views draw with: tribe-coloured and seasonal pictures, the random
// prop, the walking prop, and the editors' cells.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/rules/DataConstructor.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/ColoredItem.h"
#include "map/background/EditorCells.h"
#include "map/background/MapProp.h"
#include "map/background/Road.h"

namespace {

// Checks the picture and movement components on bare objects, without a map scene. SetUp gives an
// empty world and a fresh PlayerData in March, and Month then moves the date that the seasonal
// parts read when they are refreshed. Since a part changes its picture only on Refresh, tests set
// the month first, refresh, and then read the sprite.
class SeasonParts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    GameManager::Reset();
    GameManager::pdata = std::make_shared<PlayerData>();
    // Writes through pdata, so it must come after the new PlayerData is assigned.
    Month(3);
  }
  void TearDown() override {
    engine::World::Reset();
    GameManager::Reset();
    // The time scale is global and the walking test sets it to 2; without this, later tests would
    // move at double speed.
    engine::Time::timeScale = 1;
  }
  static void Month(int m) { GameManager::pdata->gameTime = GameTime(1, m, 1, 1); }
  // The renderer is added before T, so it is already on the object when T arrives. The "before"
  // picture makes an untouched sprite recognisable. The world owns both, so the pointers end with
  // World::Reset.
  template <class T>
  static T* Part(engine::SpriteRenderer*& sprite) {
    engine::GameObject* go = engine::GameObject::Create("part");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "before";
    return go->AddComponent<T>();
  }
};

TEST_F(SeasonParts, AColouredPartTakesItsColoursPictureInTheSeasonsSet) {
  engine::SpriteRenderer* sprite = nullptr;
  auto* part = Part<ColoredItemPerformance>(sprite);
  part->organge = "o";
  part->purper = "p";
  part->blue = "b";
  part->green = "g";
  part->organgeWinter = "ow";
  part->blueWinter = "bw";
  // Hidden first, so that the check at the end proves Refresh switches the object on.
  part->gameObject()->SetActive(false);
  struct Row {
    int month;
    PartyColor colour;
    const char* shown;
  };
  // Rows share one part and depend on their order: the last two expect "bw" only because the
  // January blue row left it there.
  const Row rows[] = {
      {3, PartyColor::organge, "o"},  {3, PartyColor::purper, "p"}, {3, PartyColor::blue, "b"},
      {3, PartyColor::green, "g"},    {12, PartyColor::organge, "ow"}, {1, PartyColor::blue, "bw"},
      // No winter picture for green: the current one stays.
      {12, PartyColor::green, "bw"},
      // A colour outside the four leaves it too.
      {3, static_cast<PartyColor>(7), "bw"},
  };
  for (const Row& r : rows) {
    Month(r.month);
    part->Refresh(r.colour);
    EXPECT_EQ(sprite->sprite, r.shown) << r.month << "/" << static_cast<int>(r.colour);
  }
  EXPECT_TRUE(part->gameObject()->activeSelf()) << "a refreshed part is shown";
}

TEST_F(SeasonParts, SeasonalPicturesFollowTheMonth) {
  engine::SpriteRenderer* a = nullptr;
  engine::SpriteRenderer* b = nullptr;
  auto* weather = Part<SpriteWeather>(a);
  weather->idle = "idle";
  weather->winter = "snowy";
  auto* pair = Part<ItemIdleWinterPicturePair>(b);
  pair->IdlePic = "green";
  pair->WinterPic = "white";
  // Includes both sides of each border, 2 and 3 as well as 11 and 12.
  for (int month : {1, 2, 3, 6, 9, 11, 12}) {
    Month(month);
    const bool winter = month == 12 || month <= 2;
    weather->Refresh(PartyColor::green);
    pair->Refresh();
    EXPECT_EQ(a->sprite, winter ? "snowy" : "idle") << month;
    EXPECT_EQ(b->sprite, winter ? "white" : "green") << month;
    // This overload shows the pictures passed in. The next pass expects "idle" or "snowy" again,
    // so it must leave the stored pair alone.
    weather->Refresh("x", "y");
    EXPECT_EQ(a->sprite, winter ? "y" : "x") << month;
  }
  // Without a game the pair keeps its idle picture.
  GameManager::pdata = nullptr;
  // The loop ended in December with "white" showing, so "green" means Refresh actively sets the
  // idle picture instead of leaving the last one.
  pair->Refresh();
  EXPECT_EQ(b->sprite, "green");
}

TEST_F(SeasonParts, ARandomPropPicksOneOfItsPictures) {
  // A fixed seed makes the draws repeatable; 60 of them give three pictures ample chance to
  // appear.
  engine::Random::Seed(7);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* go = engine::GameObject::Create("prop");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* prop = go->AddComponent<MapProp>();
    prop->pics = {"a", "b", "c"};
    // Called by hand after pics is filled, because the choice is made from that list.
    prop->Awake();
    seen.insert(sprite->sprite);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SeasonParts, AWalkingPropGoesToItsTargetAndCallsBackOnce) {
  engine::GameObject* go = engine::GameObject::Create("hen");
  go->SetPosition({10, 0, 0});
  auto* walk = go->AddComponent<PropMove>();
  walk->speed = 0.5f;
  int arrived = 0;
  walk->Move({8, 0, 0}, [&] { ++arrived; });
  engine::World::Frame(1.0f / 60);
  EXPECT_FALSE(go->mirror) << "a target to the left is not mirrored";
  // 10 - 0.5 x 1 = 9.5; the frame's length of 1/60 does not enter.
  EXPECT_FLOAT_EQ(go->position().x, 9.5f) << "at most speed x time scale per frame";
  for (int i = 0; i < 10; ++i) engine::World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(go->position().x, 8);
  // The way of 2 takes four frames at 0.5 each. The prop gets eleven, so a count of 1 shows that
  // the callback is not repeated after arrival.
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(walk->endPos, (engine::Vec3{0, 0, 0}));
  engine::Time::timeScale = 2;
  walk->Move({10, 0, 0}, nullptr);
  engine::World::Frame(1.0f / 60);
  EXPECT_TRUE(go->mirror);
  // At time scale 2 the step doubles: 8 + 0.5 x 2 = 9, still short of the target at 10.
  EXPECT_FLOAT_EQ(go->position().x, 9);
}

TEST_F(SeasonParts, EditorCellsShowTheirPictures) {
  engine::GameObject* a = engine::GameObject::Create("lake");
  auto* lakeSprite = a->AddComponent<engine::SpriteRenderer>();
  auto* lake = a->AddComponent<StaticMono>();
  // The number 3 selects the picture, and the tile (4, 9) becomes the label "4:9".
  lake->Init(RoadData(Dot(4, 9), 3));
  EXPECT_EQ(lakeSprite->sprite, "Art/lake3");
  EXPECT_EQ(lake->xy, "4:9");

  engine::GameObject* b = engine::GameObject::Create("ground");
  auto* groundSprite = b->AddComponent<engine::SpriteRenderer>();
  auto* ground = b->AddComponent<Ground>();
  ground->sand = "sand";
  ground->grass = "grass";
  ground->stone = "stone";
  // Types 1 and 2 have their own pictures; 0 and 4 show that other numbers fall back to stone,
  // just as 3 does.
  const std::pair<int, const char*> rows[] = {{1, "sand"}, {2, "grass"}, {3, "stone"}, {4, "stone"}, {0, "stone"}};
  for (const auto& [type, shown] : rows) {
    ground->Init(GroundData{1, 2, type}, true);
    EXPECT_EQ(groundSprite->sprite, shown) << type;
  }
}

}  // namespace
