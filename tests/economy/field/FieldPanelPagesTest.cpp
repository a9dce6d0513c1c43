// The field dialog's crop pages and the pasture's animal pages: the lists over their catalogues,
// the food option of the crop detail (opening as the field has it stored, its estimate and tip),
// and the pasture detail without a food option.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "economy/field/FieldPanelPages.h"
#include "economy/pasture/AnimalHousePages.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "engine/ui/Toggle.h"
#include "tests/economy/house/PanelWorld.h"
#include "tests/economy/production/ProductionWorld.h"

namespace productiontest {
namespace {

// Opens the field and pasture dialogs by pressing the controls a player sees, and checks both the
// screen and the records behind it. The food option lives in changetToFood on the field's record:
// the detail page reads it on opening and the toggle writes it back. Several tests therefore
// compare the toggle, the estimate text and the record together. A dialog is closed and stepped
// before another one is opened.
const char* kTip = "勾选后,将会在作物收获时自动转化为存粮。当然,你也可以在仓库里面手动转换。";

class FieldPanelPages : public paneltest::PanelWorld<ProductionWorld> {
 protected:
  std::shared_ptr<FieldData> field;
  std::shared_ptr<PastureData> pasture;

  // The base SetUp comes first because the producers are added to the world it prepares.
  void SetUp() override {
    PanelWorld::SetUp();
    field = AddProducer("fieldA", 300000001, Dot(5, 5));
    pasture = AddProducer<PastureData>("pasture1", 300000002, Dot(6, 6));
  }

  // Opens the field's dialog and the detail of wheat (5 wheat a round, worth 1.5 food each).
  FieldPanelDetailPage* OpenWheat(const std::shared_ptr<FieldData>& f) {
    Open<ProductionBuildingPanel>(PanelName::FieldPanel, f);
    Click("小麦");
    auto* page = Part("FieldPanel", "plantDetailPage")->GetComponent<FieldPanelDetailPage>();
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing page is
    // reported here and still returned as null; a caller that uses the page has to check it.
    EXPECT_NE(page, nullptr);
    return page;
  }
  static engine::Toggle* FoodToggle(const std::string& panel) {
    engine::GameObject* o = Part(panel, "changeToFood");
    // Null stands both for a missing part and for a part without a Toggle.
    return o ? o->GetComponent<engine::Toggle>() : nullptr;
  }
};

TEST_F(FieldPanelPages, TheListsAreTheirKindsCataloguesInTableOrder) {
  Start();
  Open<ProductionBuildingPanel>(PanelName::FieldPanel, field);
  auto* plants = Part("FieldPanel", "unPlantPage")->GetComponent<FieldPanelUnPlantPage>();
  ASSERT_NE(plants, nullptr);
  EXPECT_EQ(plants->fieldData, field);
  std::vector<std::string> ids;
  for (const auto& p : plants->AllPlants()) ids.push_back(p->GoodsId);
  EXPECT_EQ(ids, (std::vector<std::string>{"wheat", "oats", "rye", "quick"}));
  // The rows themselves differ between two reads, so compare them by GoodsId and not by pointer.
  EXPECT_NE(plants->AllPlants()[0], plants->AllPlants()[0]) << "a new list at every read";
  ProductionBuildingPanel::Instance->Close();
  Step();

  Open<ProductionBuildingPanel>(PanelName::PasturePanel, pasture);
  // Both dialogs name their list part "unPlantPage", but the component on it differs.
  auto* animals = Part("PasturePanel", "unPlantPage")->GetComponent<AnimalHouseUnWorkPage>();
  ASSERT_NE(animals, nullptr);
  EXPECT_EQ(animals->animalData, pasture);
  ASSERT_EQ(animals->AllAnimals().size(), 1u);
  EXPECT_EQ(std::string(animals->AllAnimals()[0]->GoodsId), "chicken");
  EXPECT_TRUE(Shows("鸡"));
}

TEST_F(FieldPanelPages, TheOptionOpensAsTheFieldHasItStored) {
  const struct {
    const char* what;
    bool stored;
    const char* estimate;  // "" : hidden
  } cases[] = {
      {"a field storing crops", false, ""},
      // The estimate on opening is truncated; the toggle writes it unrounded.
      {"a field storing food", true, "≈7"},
  };
  // Raised before each use, so the two cases get fields 300000011 and 300000012 and neither
  // inherits the other's option.
  int mid = 300000010;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = AddProducer("fieldA", ++mid, Dot(7, 7));
    f->changetToFood = c.stored;
    Start();
    FieldPanelDetailPage* page = OpenWheat(f);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(FoodToggle("FieldPanel"), nullptr);
    EXPECT_EQ(FoodToggle("FieldPanel")->isOn(), c.stored);
    // The text is visible only when the option is stored as on. 5 wheat at 1.5 food make 7.5,
    // which opens as 7.
    EXPECT_EQ(Visible("FieldPanel", "foodTxt"), std::string(c.estimate) != "");
    if (*c.estimate) EXPECT_EQ(Txt("FieldPanel", "foodTxt"), c.estimate);
    EXPECT_EQ(f->changetToFood, c.stored) << "opening changes nothing";
    EXPECT_FALSE(Shows(kTip));
    ProductionBuildingPanel::Instance->Close();
    Step(40);
  }
}

TEST_F(FieldPanelPages, TogglingSetsTheOpenFieldsOptionWithTheEstimateAndTip) {
  Start();
  OpenWheat(field);
  Click("changeToFood");
  EXPECT_TRUE(field->changetToFood);
  // The option belongs to one building, so the pasture must not follow the field.
  EXPECT_FALSE(pasture->changetToFood);
  EXPECT_TRUE(Visible("FieldPanel", "foodTxt"));
  EXPECT_EQ(Txt("FieldPanel", "foodTxt"), "≈7.5") << "5 wheat x 1.5, the level and hero left out";
  EXPECT_TRUE(Shows(kTip));
  EXPECT_TRUE(Shows("提示"));
  // Dismisses the tip before the toggle is pressed again.
  Click("好的");
  Click("changeToFood");
  EXPECT_FALSE(field->changetToFood);
  EXPECT_FALSE(Visible("FieldPanel", "foodTxt"));
  EXPECT_FALSE(Shows(kTip)) << "no tip when turned off";

  // Another field opened afterwards shows its own option, not the last one touched.
  FoodToggle("FieldPanel")->SetIsOn(true);
  // Setting the toggle from code must reach the record just as a press does; the tip it raises is
  // dismissed below.
  ASSERT_TRUE(field->changetToFood);
  Step();
  Click("好的");
  ProductionBuildingPanel::Instance->Close();
  Step(40);
  auto other = AddProducer("fieldA", 300000003, Dot(8, 8));
  OpenWheat(other);
  // The new field has the option off, so a toggle still showing the previous field's value would
  // fail here.
  EXPECT_FALSE(FoodToggle("FieldPanel")->isOn());
  // Opening the second field must not write its value back into the first.
  EXPECT_TRUE(field->changetToFood);
}

TEST_F(FieldPanelPages, ThePastureDetailHasNoFoodOption) {
  Start();
  Open<ProductionBuildingPanel>(PanelName::PasturePanel, pasture);
  Click("鸡");
  ASSERT_TRUE(Visible("PasturePanel", "plantDetailPage"));
  auto* page = Part("PasturePanel", "plantDetailPage")->GetComponent<AnimalHousePanelDetail>();
  ASSERT_NE(page, nullptr);
  // The parts exist in the template, so their being hidden below is a matter of visibility and not
  // of absence.
  ASSERT_NE(page->foodTxt, nullptr) << "the template carries the parts";
  ASSERT_NE(page->changeToFood, nullptr);
  EXPECT_FALSE(Visible("PasturePanel", "foodTxt"));
  EXPECT_FALSE(Visible("PasturePanel", "changeToFood"));
  EXPECT_FALSE(CanPress("changeToFood"));
  EXPECT_FALSE(pasture->changetToFood);
}

}  // namespace
}  // namespace productiontest
