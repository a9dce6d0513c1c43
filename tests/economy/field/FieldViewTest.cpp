// The crop model on the field's map view: made from the crop's template at the field's plant
// spot, its growth picture following the rounds left, dropped when the view goes back to the
// pool or the field has no crop, and made anew when the view is bound to another field's crop.
#include <gtest/gtest.h>

#include <string>

#include "economy/field/BuildingField.h"
#include "economy/field/BuildingPlant.h"
#include "economy/field/FieldData.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Writes small crop templates into a test world, puts growing fields on the map and watches the
// model that each BuildingField view makes for its crop. Fields are added before StartOver, after
// which View finds the view by map id. From then on a test changes the record and calls Refresh,
// or calls Clear and OnSpwan to release or rebind the view, and reads the outcome through Picture
// and currentProductionGo.
std::string CropTemplate(const std::string& name, bool withStates) {
  // For "wheat" the entries run from time 3 with Art/plant/wheat3 down to time 0 with
  // Art/plant/wheat0, so the digit in a picture's name is its time.
  std::string plant = withStates ? R"(, {"type": "BuildingPlant", "states": [{"time": 3, "pic": "Art/plant/)" + name +
                                       R"(3"}, {"time": 2, "pic": "Art/plant/)" + name + R"(2"}, {"time": 1, "pic": "Art/plant/)" +
                                       name + R"(1"}, {"time": 0, "pic": "Art/plant/)" + name + R"(0"}]})"
                                 : "";
  // The renderer starts with the "_made" picture, which no growth entry uses, so a model that was
  // never refreshed can be recognised.
  return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer", "sprite": "Art/plant/)" + name +
         R"(_made", "size": [8, 5.6]})" + plant + "]}";
}

class FieldView : public BuildingViewWorld {
 protected:
  void SetUp() override {
    BuildingViewWorld::SetUp();
    Write("building2d/plant/wheat.json", CropTemplate("wheat", true));
    Write("building2d/plant/rice.json", CropTemplate("rice", true));
    // "bare" has no BuildingPlant component at all, which differs from a crop with no template
    // file.
    Write("building2d/plant/bare.json", CropTemplate("bare", false));
  }

  std::shared_ptr<FieldData> Growing(int mid, Dot tile, const std::string& crop, int left) {
    auto f = AddBuilding<FieldData>("field1", mid, tile, BuildingState::Working);
    f->currentProduction = std::make_shared<PlantData>(crop);
    f->TargetTime = 3;
    // FinishTime counts the rounds still left, out of the 3 in TargetTime.
    f->FinishTime = left;
    return f;
  }
  static std::string Picture(BuildingField* v) {
    auto* r = v && v->currentProductionGo ? v->currentProductionGo->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Keeps three cases apart: no model or renderer, a renderer switched off, and the picture
    // being drawn.
    return r ? (r->enabled() ? r->sprite : "<hidden>") : "<no model>";
  }
};

TEST_F(FieldView, TheCropStandsOnThePlantSpotAndRipensWithTheRounds) {
  auto field = Growing(500, Dot(6, 6), "wheat", 2);
  StartOver(Dot(6, 6));
  auto* v = View<BuildingField>(500);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->currentProductionGo, nullptr);
  engine::GameObject* model = v->currentProductionGo;
  EXPECT_EQ(model->name, "wheat");
  // The model hangs on the view itself, yet its x and y must match the plant spot; only its local
  // z is a fixed small offset.
  EXPECT_EQ(model->parent(), v->gameObject());
  EXPECT_FLOAT_EQ(model->position().x, v->ProductionGoPos()->position().x);
  EXPECT_FLOAT_EQ(model->position().y, v->ProductionGoPos()->position().y);
  EXPECT_FLOAT_EQ(model->localPosition.z, -0.002f);
  EXPECT_EQ(Picture(v), "Art/plant/wheat2") << "2 rounds left";

  const struct {
    BuildingState state;
    int left;
    const char* pic;
  } steps[] = {
      {BuildingState::Working, 1, "Art/plant/wheat1"},
      {BuildingState::Working, 0, "Art/plant/wheat0"},
      {BuildingState::FilishSth, 999, "Art/plant/wheat0"},
  };
  // The finished step carries 999 rounds and must still show the last entry, as the rounds count
  // only while working.
  for (const auto& s : steps) {
    field->State = s.state;
    field->FinishTime = s.left;
    v->Refresh();
    EXPECT_EQ(v->currentProductionGo, model) << "the same model is refreshed";
    EXPECT_EQ(Picture(v), s.pic) << s.left;
  }

  // With the crop gone from the record, Refresh has to drop the model too.
  field->currentProduction = nullptr;
  field->State = BuildingState::Idle;
  v->Refresh();
  EXPECT_EQ(v->currentProductionGo, nullptr) << "a harvested field shows no crop";
}

TEST_F(FieldView, AViewBackInThePoolDropsItsCrop) {
  Growing(500, Dot(6, 6), "wheat", 2);
  auto idle = AddBuilding<FieldData>("field1", 600, Dot(12, 6));
  StartOver(Dot(6, 6));
  auto* v = View<BuildingField>(500);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->currentProductionGo, nullptr);
  // Held through a reference that can be asked later whether the object still exists, since Clear
  // may destroy it.
  engine::ObjectRef model(v->currentProductionGo);
  v->Clear();
  Step();
  EXPECT_EQ(v->currentProductionGo, nullptr);
  // Either outcome counts as dropped: the object is already gone, or it is marked destroyed.
  EXPECT_TRUE(!model.get() || model.get()->destroyed());
  // Reused for a field without a crop, it shows none.
  v->OnSpwan(idle);
  EXPECT_EQ(v->currentProductionGo, nullptr);
  EXPECT_EQ(Picture(v), "<no model>");
}

TEST_F(FieldView, AViewBoundToAnotherFieldsCropMakesThatCrop) {
  Growing(500, Dot(6, 6), "wheat", 2);
  auto other = Growing(600, Dot(12, 6), "rice", 1);
  StartOver(Dot(6, 6));
  auto* v = View<BuildingField>(500);
  ASSERT_NE(v, nullptr);
  // Rebinds without a Clear in between, so OnSpwan itself has to replace the wheat model.
  v->OnSpwan(other);
  ASSERT_NE(v->currentProductionGo, nullptr);
  EXPECT_EQ(v->currentProductionGo->name, "rice");
  EXPECT_EQ(Picture(v), "Art/plant/rice1");
  Step();
  // Counts live children, because currentProductionGo alone would not reveal a wheat model left
  // behind under the view.
  int crops = 0;
  for (engine::GameObject* c : v->gameObject()->children())
    if (!c->destroyed() && (c->name == "wheat" || c->name == "rice")) ++crops;
  EXPECT_EQ(crops, 1) << "the wheat went with its field";
}

TEST_F(FieldView, ACropWithoutGrowthPicturesKeepsItsOwnAndTheFieldWorksOn) {
  auto field = Growing(500, Dot(6, 6), "bare", 2);
  StartOver(Dot(6, 6));
  auto* v = View<BuildingField>(500);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->currentProductionGo, nullptr);
  EXPECT_EQ(Picture(v), "Art/plant/bare_made");
  field->FinishTime = 1;
  // Refreshing must cope with a model that has no BuildingPlant and leave its picture alone.
  v->Refresh();
  EXPECT_EQ(Picture(v), "Art/plant/bare_made");
}

TEST_F(FieldView, ACropWithoutATemplateShowsNoModel) {
  Growing(500, Dot(6, 6), "nosuchcrop", 2);
  StartOver(Dot(6, 6));
  auto* v = View<BuildingField>(500);
  // The view must exist even though its crop model could not be made.
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentProductionGo, nullptr);
}

}  // namespace
}  // namespace buildingviewtest
