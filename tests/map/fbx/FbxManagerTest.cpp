// The map's floating effects, made from the shipped templates in a map scene: the building and
// goods pop-ups, the fired-skill list, the damage number and the explosions, each gone after
// its own time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/state/SkillData.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/fbx/FbxEffects.h"
#include "map/fbx/FbxManager.h"
#include "map/fbx/HpFbx.h"
#include "tests/map/MapFixture.h"

namespace {

// Fixture for the effect tests: each one starts in a running map scene with a totem, calls the
// manager, then moves the game clock with RunTo and looks at which effects are still alive.
class Fbx : public maptest::MapTest {
 protected:
  // The depth of 40 matters: pop-ups and skill lists are expected five units nearer, at z 35,
  // while x and y stay as given.
  const engine::Vec3 at{12, -6, 40};

  void SetUp() override {
    MapTest::SetUp();
    // Pictures and totem are put in place before StartScene, so the scene finds them when it
    // starts. The assertion after it stops a test before it can dereference a null Instance.
    ShipPopUpPictures();
    AddTotem(1, "Player", Dot(3, 3), 0, 9, 0, 9);
    StartScene();
    ASSERT_NE(FbxManager::Instance, nullptr);
  }

  // Steps whole frames until `seconds` of game time have passed since `from`.
  static void RunTo(double from, double seconds) {
    while (engine::World::Clock() - from < seconds) Step();
  }
  // Every skill gets the same picture, so rows differ by name and by the trigger time that picks
  // their colour.
  static SkillData Skill(const std::string& name, int when) {
    SkillData s;
    s.SkillName = name;
    s.TriggerTime = when;
    s.picPath = "Art/goods/wood";
    return s;
  }
};

TEST_F(Fbx, GoodsPopUpsComeAThirdOfASecondApartAndEachGoesTwoSecondsLater) {
  const double t0 = engine::World::Clock();
  FbxManager::Instance->ClickToGetAssets({{"wood", 3}, {"stone", 2}, {"iron", 1}}, at);
  // With a start every third of a second and two seconds of life, wood lives from 0 to 2, stone
  // from about 0.33 to 2.33 and iron from about 0.67 to 2.67. The samples lie between those
  // moments, so the frame by which RunTo may overshoot does not change a row.
  const struct {
    double at;
    std::vector<std::string> shown;
  } timeline[] = {
      {0.0, {"Art/goods/wood +3"}},
      {0.2, {"Art/goods/wood +3"}},
      {0.4, {"Art/goods/wood +3", "Art/goods/stone +2"}},
      {0.7, {"Art/goods/wood +3", "Art/goods/stone +2", "Art/goods/iron +1"}},
      {2.1, {"Art/goods/stone +2", "Art/goods/iron +1"}},
      {2.4, {"Art/goods/iron +1"}},
      {2.7, {}},
  };
  for (const auto& row : timeline) {
    RunTo(t0, row.at);
    EXPECT_EQ(PopUps(), row.shown) << "at " << row.at << " s";
    for (Building2dFbxUi* ui : Live<Building2dFbxUi>())
      EXPECT_EQ(ui->gameObject()->position(), (engine::Vec3{12, -6, 35})) << "all at the same place, before the map";
  }
}

TEST_F(Fbx, TwoCollectionsInARowRunSideBySideAndAnEmptyOneShowsNothing) {
  // Counting the world's objects also catches a stray invisible object, which a look at the
  // pop-ups alone would miss.
  const std::size_t objects = engine::World::ObjectCount();
  FbxManager::Instance->ClickToGetAssets({}, at);
  Step();
  EXPECT_TRUE(PopUps().empty());
  EXPECT_EQ(engine::World::ObjectCount(), objects);
  const double t0 = engine::World::Clock();
  FbxManager::Instance->ClickToGetAssets({{"wood", 1}, {"stone", 1}}, at);
  FbxManager::Instance->ClickToGetAssets({{"coin", 5}}, {0, 0, 0});
  // No frame has run since the two calls, so the first item of each list must appear within the
  // call itself.
  EXPECT_EQ(PopUps(), (std::vector<std::string>{"Art/goods/wood +1", "Art/goods/coin +5"}));
  RunTo(t0, 0.4);
  // At 0.4 s the second item of the first list has joined: wood, coin and stone make three, and
  // none has reached its two seconds.
  EXPECT_EQ(PopUps().size(), 3u);
}

TEST_F(Fbx, BuildingPopUpsShowTheIconAndTheirText) {
  using Call = void (FbxManager::*)(const std::string&, engine::Vec3);
  const struct {
    Call call;
    const char* text;
  } rows[] = {
      {&FbxManager::ClickToFilishBuilding, "验收成功"},
      {&FbxManager::ClickToFilishUping, "升级成功"},
      {&FbxManager::ClickToFilishCrash, "已摧毁"},
  };
  // Each round waits until its own pop-up has gone, so the next one can expect exactly one on the
  // map.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const double t0 = engine::World::Clock();
    (FbxManager::Instance->*r.call)("house", at);
    EXPECT_EQ(PopUps(), std::vector<std::string>{std::string("Art/buildingIcon/house ") + r.text});
    RunTo(t0, 1.9);
    EXPECT_EQ(PopUps().size(), 1u);
    RunTo(t0, 2.05);
    EXPECT_TRUE(PopUps().empty());
  }
  // Any picture and text; one that is not shipped leaves the picture empty.
  FbxManager::Instance->ClickToFilishWork("Art/goods/nothing-like-this", "+1", at);
  // The text is the sprite name, a space and the label, so an empty sprite leaves a leading space.
  EXPECT_EQ(PopUps(), std::vector<std::string>{" +1"});
  EXPECT_FALSE(Live<Building2dFbxUi>()[0]->img->enabled());
}

TEST_F(Fbx, SkillRowsTakeTheColourOfWhenTheyFired) {
  const double t0 = engine::World::Clock();
  FbxManager::Instance->ShowSkill({Skill("铁壁", 3), Skill("猛击", 2), Skill("晨练", 1), Skill("怪招", 0)}, at);
  ASSERT_EQ(Live<SkillFbx>().size(), 1u);
  SkillFbx* list = Live<SkillFbx>()[0];
  EXPECT_EQ(list->gameObject()->position(), (engine::Vec3{12, -6, 35}));
  ASSERT_EQ(list->rows.size(), 4u);
  // A trigger time of 0 has no colour of its own, so that row must keep the template's. It is read
  // from the template here rather than written as a number, so a restyled template does not break
  // the test.
  const engine::Color untouched = list->Item->gameObject()->FindComponent<engine::Image>("outline")->color;
  const struct {
    const char* name;
    engine::Color frame;
  } rows[] = {{"铁壁", {0, 0, 0, 1}}, {"猛击", {0, 1, 0, 1}}, {"晨练", {1, 0, 0, 1}}, {"怪招", untouched}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].name);
    SkillFbxItem* row = list->rows[i];
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->gameObject()->parent(), list->container);
    EXPECT_EQ(row->txt->text, rows[i].name);
    EXPECT_EQ(row->img->sprite, "Art/goods/wood");
    EXPECT_EQ(row->outline->color, rows[i].frame);
    EXPECT_EQ(row->outline2->color, rows[i].frame);
  }
  EXPECT_FALSE(list->Item->gameObject()->activeSelf()) << "the row template stays hidden";
  // The whole list goes at once after about 1.5 s, which the samples at 1.4 and 1.55 enclose.
  RunTo(t0, 1.4);
  EXPECT_EQ(Live<SkillFbx>().size(), 1u);
  RunTo(t0, 1.55);
  EXPECT_TRUE(Live<SkillFbx>().empty());
}

TEST_F(Fbx, NoSkillListShowsNothingAndAnEmptyOneAnEmptyPopUp) {
  FbxManager::Instance->ShowSkill(nullptr, at);
  EXPECT_TRUE(Live<SkillFbx>().empty());
  // Null and empty differ: null makes no object, while an empty list still makes the pop-up, with
  // no rows in it.
  FbxManager::Instance->ShowSkill(std::vector<SkillData>{}, at);
  ASSERT_EQ(Live<SkillFbx>().size(), 1u);
  EXPECT_TRUE(Live<SkillFbx>()[0]->rows.empty());
}

TEST_F(Fbx, TheDamageNumberIsRedRisesAndGoesAfterItsTime) {
  const double t0 = engine::World::Clock();
  FbxManager::Instance->ShowDamage(37, at);
  ASSERT_EQ(Live<HpFbx>().size(), 1u);
  HpFbx* number = Live<HpFbx>()[0];
  EXPECT_EQ(number->txt->text, "-37");
  EXPECT_TRUE(number->txt->outline);
  EXPECT_EQ(number->txt->outlineColor, (engine::Color{1, 0, 0, 1}));
  // Both values are copied while the number is alive, because the object is gone by the time its
  // life has run out.
  const float speed = number->speed, life = number->killTime;
  EXPECT_GT(speed, 0);
  RunTo(t0, 0.5);
  const double risen = number->gameObject()->position().y - at.y;
  // The expected height uses the time that really passed, not 0.5, since RunTo may overshoot. The
  // tolerance is the distance covered in a thirtieth of a second.
  EXPECT_NEAR(risen, speed * (engine::World::Clock() - t0), speed / 30.0);
  EXPECT_FLOAT_EQ(number->gameObject()->position().x, at.x);
  RunTo(t0, life + 0.05);
  EXPECT_TRUE(Live<HpFbx>().empty());
  // The heal form, for completeness of the number's two faces.
  FbxManager::Instance->ShowDamage(1, at);
  // Init is called again on a live number: false turns the red minus into a green plus.
  Live<HpFbx>()[0]->Init(5, false);
  EXPECT_EQ(Live<HpFbx>()[0]->txt->text, "+5");
  EXPECT_EQ(Live<HpFbx>()[0]->txt->outlineColor, (engine::Color{0, 1, 0, 1}));
}

TEST_F(Fbx, ExplosionsStandExactlyOnEachPositionAndGoAfterOneSecond) {
  // The depths all differ, so an offset or a changed order would show in the comparison.
  const std::vector<engine::Vec3> torn = {{0, 0, 10}, {4, 2, 12}, {-4, 2, 8}, {8, 0, 14}};
  const double t0 = engine::World::Clock();
  FbxManager::Instance->ShowBoom(torn);
  std::vector<engine::Vec3> shown;
  for (BoomFbx* b : Live<BoomFbx>()) shown.push_back(b->gameObject()->position());
  EXPECT_EQ(shown, torn) << "no depth offset, in list order";
  RunTo(t0, 0.9);
  EXPECT_EQ(Live<BoomFbx>().size(), 4u);
  RunTo(t0, 1.05);
  EXPECT_TRUE(Live<BoomFbx>().empty());
}

TEST_F(Fbx, AMissingTemplateShowsNoEffectAndTheCallerCarriesOn) {
  std::filesystem::remove(root / "res" / "FBX" / "boom.json");
  std::filesystem::remove(root / "res" / "FBX" / "buildingFbx.json");
  // Templates loaded earlier would otherwise still be served from the caches although their files
  // are gone.
  engine::Templates::ClearCache();
  engine::Resources::ClearCaches();
  errors.clear();
  FbxManager::Instance->ShowBoom({{0, 0, 0}});
  FbxManager::Instance->ClickToGetAssets({{"wood", 1}, {"stone", 1}}, at);
  // Half a second goes past the moment of the second item, so both items have met the missing
  // template.
  RunTo(engine::World::Clock(), 0.5);
  EXPECT_TRUE(Live<BoomFbx>().empty());
  EXPECT_TRUE(PopUps().empty());
  // Without the service (another scene) the calls do nothing.
  engine::World::Destroy(FbxManager::Instance->gameObject());
  Step();
  EXPECT_EQ(FbxManager::Instance, nullptr);
  // The static calls are made with Instance null and must return without making anything.
  FbxManager::Damage(3, at);
  FbxManager::GetAssets({{"wood", 1}}, at);
  EXPECT_TRUE(Live<HpFbx>().empty());
}

}  // namespace
