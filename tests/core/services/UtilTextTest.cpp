// Text, picture and palette helpers, the loaders by id, the military power weights and the
// scene-change helper.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/rules/HeroType.h"
#include "core/services/ColorConfig.h"
#include "core/services/GameAnalysisHelper.h"
#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/services/WeightStructor.h"
#include "tests/core/ui/UiFrameFixture.h"

namespace {

// Adds nothing of its own. Write, Step, Logged and root come from the UI fixture, and the tests
// use them to lay out resource files, advance frames and look for log lines.
class UtilTextTest : public UiFrameFixture {};

TEST_F(UtilTextTest, NumbersFromTenThousandAreShortenedWithOneTruncatedDecimal) {
  // The value is divided by 10000 and cut after one decimal: 12345 is 1.2345 and gives 1.2, and
  // 19999 is 1.9999 and gives 1.9 where rounding would give 2.0. The largest int is included
  // because the calculation must not overflow on it. Negative numbers are not shortened, however
  // large.
  const struct {
    int num;
    const char* text;
  } cases[] = {
      {0, "0"},           {9999, "9999"},       {-20000, "-20000"},  // below the limit: as it is
      {10000, "1.0万"}, {12345, "1.2万"}, {19999, "1.9万"},  // truncated, not rounded
      {105000, "10.5万"}, {2147483647, "214748.3万"},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::GetNumStr(c.num), c.text) << c.num;
}

TEST_F(UtilTextTest, TroopTypesHaveTheirNamesAndWeights) {
  const struct {
    HeroType type;
    const char* name;
    int weight;
  } cases[] = {
      {HeroType::infantry, "步兵", 10}, {HeroType::mauler, "盾兵", 20},
      {HeroType::cavalryman, "骑兵", 30}, {HeroType::assassin, "刺客", 28},
      {HeroType::bowman, "弓兵", 15}, {HeroType::crossbowman, "弩兵", 20},
      {HeroType::artillery, "炮兵", 30}, {HeroType::master, "巫师", 25},
      {HeroType::Null, "", 0}, {static_cast<HeroType>(42), "", 0},
  };
  // Name and weight are checked from one table, so a troop type added to one function but not the
  // other shows up here. Null and a value outside the enum both fall back to an empty name and
  // weight 0.
  for (const auto& c : cases) {
    EXPECT_EQ(Util::GetHeroTypeName(c.type), c.name) << static_cast<int>(c.type);
    EXPECT_EQ(GameAnalysisHelper::GetMilitartPower(1, c.type), c.weight) << static_cast<int>(c.type);
  }
  // The power is the head count times the weight of the type: 10 * 28 = 280.
  EXPECT_EQ(GameAnalysisHelper::GetMilitartPower(10, HeroType::assassin), 280);
  EXPECT_EQ(GameAnalysisHelper::GetMilitartPower(0, HeroType::master), 0);
}

TEST_F(UtilTextTest, RewardPicturesFollowTheKindAndGoodsFallBackToTheGoodsPicture) {
  // The content does not matter, because the helper returns a path and does not decode the
  // picture. The file's presence alone decides that wood gets its icon, while stone, which has
  // none, falls back to Art/goods. Kinds outside 0 to 4 give an empty path.
  Write("icons/wood.png", "not really a png");
  const struct {
    const char* id;
    int kind;
    const char* picture;
  } cases[] = {
      {"wood", 0, "icons/wood"},    {"stone", 0, "Art/goods/stone"}, {"h1", 1, "Art/HeroPic/h1"},
      {"w1", 2, "Art/SkillPic/w1"}, {"b1", 3, "Art/goods/b1"},       {"c1", 4, "Art/cardPic/c1"},
      {"x", 5, ""},                 {"x", -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::GetSingleRewardTexture(c.id, c.kind), c.picture) << c.id << " " << c.kind;
}

TEST_F(UtilTextTest, ThePaletteGivesEachTroopTypeAndShadeItsColourAndBlackOtherwise) {
  const char* troops[] = {"infantry", "mauler", "cavalryman", "assassin", "bowman", "crossbowman", "artillery", "master"};
  const char* shades[] = {"springDeep", "spring", "springMid", "summerDeep", "summer", "summerMid",
                          "autumnDeep", "autumn", "autumnMid", "winterDeep", "winter", "winterMid"};
  std::vector<std::string> seen;
  for (const char* id : troops) {
    // Black is the answer for an unknown id, so no real entry may be black or it could not be told
    // from a missing one.
    const engine::Color c = Util::GetColor(id);
    EXPECT_FALSE(c == engine::Color::Black()) << id;
    seen.push_back(c.ToHex());
    EXPECT_EQ(Util::GetHeroTypeImg(id), std::string("Art/HeroTypePic/") + id);
  }
  for (const char* id : shades) {
    seen.push_back(Util::GetColor(id).ToHex());
    EXPECT_FALSE(Util::GetColor(id) == engine::Color::Black()) << id;
  }
  // unique only drops neighbours that are equal, so the list is sorted first. It returns the end
  // exactly when all 20 colours differ.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "every entry has its own colour";
  // Ids are matched exactly, including case: "Infantry" is as unknown as an empty string.
  for (const char* id : {"", "Null", "Infantry", "winterLight"}) {
    EXPECT_EQ(Util::GetColor(id), engine::Color::Black()) << id;
    EXPECT_EQ(Util::GetHeroTypeImg(id), "") << id;
  }
}

TEST_F(UtilTextTest, ThePaletteIsReadAtEachCall) {
  Write("FBX/color.json", R"({"name": "color", "components": [{"type": "ColorConfig", "A": "#102030", "As": "p/a"}]})");
  EXPECT_EQ(Util::GetColor("infantry"), engine::Color::FromHex("#102030"));
  Write("FBX/color.json", R"({"name": "color", "components": [{"type": "ColorConfig", "A": "#405060"}]})");
  // The same id now gives the second colour, so a value remembered from the first call would fail
  // here.
  EXPECT_EQ(Util::GetColor("infantry"), engine::Color::FromHex("#405060"));
  std::filesystem::remove(root / "FBX" / "color.json");
  // The file was deleted directly on disk, so the resource caches are dropped by hand before the
  // palette is expected to be missing.
  engine::Resources::ClearCaches();
  EXPECT_EQ(Util::GetColor("infantry"), engine::Color::Black());
  EXPECT_EQ(Util::GetHeroTypeImg("infantry"), "");
  EXPECT_TRUE(Logged("FBX/color"));
}

TEST_F(UtilTextTest, LoadersBuildTheirPathsAndReportAMissingTemplate) {
  Write("building2d/buildings/house.json", R"({"name": "house"})");
  auto tree = ResourcesLoader::GetBuildingPrefab("house");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->value("name", ""), "house");
  // A missing template gives an empty result and a log line that starts with the full path, so the
  // message tells which folder was searched.
  EXPECT_FALSE(ResourcesLoader::GetAnimalActorPrefab("sheep"));
  EXPECT_TRUE(Logged("building2d/animal/sheep没有实例化出来"));
  EXPECT_FALSE(ResourcesLoader::GetBuildingPrefab("tower"));
  EXPECT_TRUE(Logged("building2d/buildings/tower没有实例化出来"));
  // The sprite loaders only build a path. No picture is written in this test, and they return the
  // path all the same.
  EXPECT_EQ(ResourcesLoader::GetPartySprite("Wolf"), "Art/enemyPic/Wolf");
  EXPECT_EQ(ResourcesLoader::GetHeroSprite("h1"), "Art/HeroPic/h1");
  EXPECT_EQ(ResourcesLoader::GetGoodsSprite("wood"), "Art/goods/wood");
}

TEST_F(UtilTextTest, TribesAreOneRoundApartAndWeightedRowsStartEmpty) {
  EXPECT_EQ(Util::GetTribeBetweenWeek("Player", "Wolf"), 1);
  // The distance is 1 even from a tribe to itself; there is no special case for equal names.
  EXPECT_EQ(Util::GetTribeBetweenWeek("Wolf", "Wolf"), 1);
  const WeightStructor w;
  EXPECT_EQ(w.min, 0);
  EXPECT_EQ(w.max, 0);
  EXPECT_EQ(w.Id, 0);
}

TEST_F(UtilTextTest, LoadGapHandsTheLoadingScreenToTheInstalledLoader) {
  Write("PanelPrefabs/Gap.json", R"({"name": "Gap", "components": [{"type": "Canvas"}]})");
  engine::GameObject* screen = nullptr;
  std::string scene;
  bool ran = false;
  // An installed hook takes over completely: it gets the screen, the scene name and the action,
  // and it decides when the action runs. The action may be empty, so it is tested before the call.
  Util::GapInitHook = [&](engine::GameObject* s, const std::string& name, std::function<void()> before) {
    screen = s;
    scene = name;
    if (before) before();
  };
  Util::LoadGap("map", [&] { ran = true; });
  // The lambda refers to locals of this test, and the next test needs LoadGap to find no loader.
  Util::GapInitHook = nullptr;
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name, "Gap");
  // The screen is handed over at the top level of the scene, not under another object.
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(scene, "map");
  EXPECT_TRUE(ran);
}

TEST_F(UtilTextTest, WithoutALoaderLoadGapRunsTheActionAndSwitchesAtOnce) {
  std::vector<std::string> order;
  engine::World::RegisterScene("map", [&] { order.push_back("map built"); });
  Util::LoadGap("map", [&] { order.push_back("before load"); });
  // The action has run inside LoadGap, but the scene is not built yet. The switch is only
  // requested here and happens during the following steps.
  EXPECT_EQ(order, (std::vector<std::string>{"before load"}));
  Step(2);
  EXPECT_EQ(engine::World::ActiveScene(), "map");
  EXPECT_EQ(order, (std::vector<std::string>{"before load", "map built"}));
  EXPECT_TRUE(Logged("no scene loader"));
  engine::World::RegisterScene("start", [] {});
  Util::LoadGap("start", nullptr);  // no action is fine
  Step(2);
  EXPECT_EQ(engine::World::ActiveScene(), "start");
}

}  // namespace
