// The crop model's growth picture: the entry chosen by the rounds left while the crop works, the
// last entry once it has finished, no picture when no entry is due yet, and the crop's template
// path on the plain and the large field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/MapBuildingData.h"
#include "economy/field/BuildingField.h"
#include "economy/field/BuildingPlant.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Feeds a BuildingPlant lists of timed pictures and reads the result off the SpriteRenderer on the
// same object. A test usually fills the list with Use, calls Refresh with a state and the rounds
// left, then looks at both the sprite and the enabled flag. The last test needs no object, as it
// checks only how BuildingField builds a template path.
class CropGrowth : public ::testing::Test {
 protected:
  engine::SpriteRenderer* renderer = nullptr;
  BuildingPlant* plant = nullptr;

  void SetUp() override {
    engine::World::Reset();
    engine::GameObject* crop = engine::GameObject::Create("crop");
    renderer = crop->AddComponent<engine::SpriteRenderer>();
    // A picture that no entry uses, so a test can tell an untouched renderer from a changed or
    // cleared one.
    renderer->sprite = "Art/plant/template";
    plant = crop->AddComponent<BuildingPlant>();
  }
  void TearDown() override { engine::World::Reset(); }

  // The entries as a template lists them: pictures named after their times.
  void Use(const std::vector<int>& times) {
    nlohmann::json states = nlohmann::json::array();
    // Each inner pair starts with a string, so the JSON library builds an object: 3 becomes time 3
    // with pic "p3".
    for (int t : times) states.push_back({{"time", t}, {"pic", "p" + std::to_string(t)}});
    plant->Configure({{"states", states}});
  }
};

struct GrowthCase {
  const char* name;
  std::vector<int> times;
  BuildingState state;
  int left;
  const char* pic;  // "" : nothing drawn
};

class GrowthPicture : public CropGrowth, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthPicture, ChoosesTheEntry) {
  const GrowthCase& c = GetParam();
  Use(c.times);
  plant->Refresh(c.state, c.left);
  EXPECT_EQ(renderer->sprite, c.pic);
  // Clearing must also switch the renderer off, so the flag is compared with whether a picture is
  // expected.
  EXPECT_EQ(renderer->enabled(), std::string(c.pic) != "") << "a cleared picture draws no stand-in either";
}

using S = BuildingState;
// While working, the last entry in list order whose time is at least the rounds left wins. With
// times 3, 2, 1, 0 and 2 left, entries 3 and 2 qualify and p2 is shown; with 1, 3, 0 and 1 left, 1
// and 3 qualify and p3 is shown. With 5 left none qualifies and the picture is cleared. In the
// other states tested the last entry is shown and the rounds are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthPicture,
    ::testing::Values(GrowthCase{"JustSownShowsTheFirst", {3, 2, 1, 0}, S::Working, 3, "p3"},
                      GrowthCase{"TwoRoundsLeftShowEntryTwo", {3, 2, 1, 0}, S::Working, 2, "p2"},
                      GrowthCase{"OneRoundLeft", {3, 2, 1, 0}, S::Working, 1, "p1"},
                      GrowthCase{"NoRoundLeftWhileWorking", {3, 2, 1, 0}, S::Working, 0, "p0"},
                      GrowthCase{"MoreRoundsThanAnyEntryClearsThePicture", {3, 2, 1, 0}, S::Working, 5, ""},
                      GrowthCase{"FinishedShowsTheLast", {3, 2, 1, 0}, S::FilishSth, 999, "p0"},
                      GrowthCase{"FinishedShowsTheLastAlsoWhenItsTimeDoesNotMatch", {3, 2, 1}, S::FilishSth, 999, "p1"},
                      GrowthCase{"AnyStateButWorkingShowsTheLast", {3, 2, 1, 0}, S::Idle, 2, "p0"},
                      GrowthCase{"EntriesOutOfOrderTheLastDueOneInListOrderWins", {1, 3, 0}, S::Working, 1, "p3"},
                      GrowthCase{"ASingleEntry", {5}, S::Working, 2, "p5"}),
    [](const ::testing::TestParamInfo<GrowthCase>& i) { return std::string(i.param.name); });

TEST_F(CropGrowth, APictureComesBackAfterBeingCleared) {
  Use({3, 2, 1, 0});
  // 7 rounds exceed every entry's time, so this clears the picture; the next Refresh has to enable
  // the renderer again as well as set the sprite.
  plant->Refresh(BuildingState::Working, 7);
  ASSERT_FALSE(renderer->enabled());
  plant->Refresh(BuildingState::Working, 1);
  EXPECT_EQ(renderer->sprite, "p1");
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(CropGrowth, ATemplateWithoutEntriesKeepsItsPicture) {
  // Configure is not called here, so the list is empty. Neither the search for a due entry nor the
  // choice of the last one may touch the renderer.
  for (BuildingState s : {BuildingState::Working, BuildingState::FilishSth}) {
    plant->Refresh(s, 1);
    EXPECT_EQ(renderer->sprite, "Art/plant/template");
    EXPECT_TRUE(renderer->enabled());
  }
}

TEST_F(CropGrowth, EntriesReadFromTheTemplateInOrderSkippingMalformedOnes) {
  plant->Configure(nlohmann::json::parse(
      R"({"states": [{"time": 4, "pic": "a"}, "junk", {"time": 1}, {"pic": "c"}, {"time": "x", "pic": "d"}]})"));
  // Only the "junk" string is dropped, so later entries move up by one: states[1] is the entry
  // without a picture and states[2] the one without a time.
  ASSERT_EQ(plant->states.size(), 4u);
  EXPECT_EQ(plant->states[0].time, 4);
  EXPECT_EQ(plant->states[0].pic, "a");
  EXPECT_EQ(plant->states[1].pic, "");
  EXPECT_EQ(plant->states[2].time, 0);
  EXPECT_EQ(plant->states[2].pic, "c");
  EXPECT_EQ(plant->states[3].time, 0) << "a time that is not a number counts as 0";
}

struct PathCase {
  const char* fieldPrefab;
  const char* goods;
  const char* path;
};

TEST(CropTemplatePath, TheLargeVariantForTemplateIdsWithATwo) {
  // A digit 2 anywhere in the id selects the large crop, so "f2x" and "field12" get the suffix
  // while "bigfield" does not.
  const PathCase cases[] = {
      {"field1", "wheat", "building2d/plant/wheat"},
      {"field2", "wheat", "building2d/plant/wheat_big"},
      {"bigfield", "rice", "building2d/plant/rice"},
      {"f2x", "bean", "building2d/plant/bean_big"},
      {"field12", "millet", "building2d/plant/millet_big"},
      {"", "pumpkin", "building2d/plant/pumpkin"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(BuildingField::PlantPath(c.fieldPrefab, c.goods), c.path) << c.fieldPrefab;
}

}  // namespace
