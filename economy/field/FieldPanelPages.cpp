/*
 * Supplies the crop list with recipes from the plant catalogue and adds a food toggle with an
 * estimate to the crop detail. The toggle's flag lives on the record held by the open
 * ProductionBuildingPanel, so the choice belongs to the building and not to the page. The estimate
 * is a whole number when the page opens and may show decimals once the toggle is switched on.
 */
#include "economy/field/FieldPanelPages.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/goods/GoodsData.h"
#include "core/ui/UiBind.h"
#include "economy/field/FieldData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// A float written as the game writes one: up to seven significant digits, no trailing zeros.
std::string FloatText(float v) {
  if (!std::isfinite(v)) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

int TruncateToInt(float v) {
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31. Casting a float outside the int range is
  // undefined, so both ends are clamped before the cast.
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

// ---- The crop list.

std::vector<std::shared_ptr<PlantData>> FieldPanelUnPlantPage::AllPlants() const { return PlantData::All(); }

std::vector<std::shared_ptr<ProductionData>> FieldPanelUnPlantPage::Recipes() const {
  auto plants = AllPlants();
  // The range constructor converts each pointer to its base type; the two vector types do not
  // convert into each other.
  return std::vector<std::shared_ptr<ProductionData>>(plants.begin(), plants.end());
}

void FieldPanelUnPlantPage::Open(const std::any& d) {
  fieldData = producingpanel::AnyRecord<FieldData>(d);
  ProductionUnProducePage::Open(d);
}

// ---- The crop detail with the food option.

void FieldPanelDetailPage::Awake() {
  ProductionDetailPage::Awake();
  BindFoodParts();
}

void FieldPanelDetailPage::BindFoodParts() {
  // Awake and Open both call this; the flag makes the lookup run once, whichever comes first.
  if (foodBound_) return;
  foodBound_ = true;
  foodTxt = uibind::Component<engine::Text>(gameObject(), "foodTxt");
  changeToFood = uibind::Component<engine::Toggle>(gameObject(), "changeToFood");
}

std::string FieldPanelDetailPage::FoodEstimate(const ProductionData& recipe, bool truncated) {
  // A cost of 2.5 and an output of 5 give 12.5, shown as 12 when truncated.
  const float worth = GoodsData(recipe.ResultID(), 0).Cost() * static_cast<float>(recipe.ResultCount());
  return "≈" + (truncated ? std::to_string(TruncateToInt(worth)) : FloatText(worth));
}

void FieldPanelDetailPage::Open(const std::any& data) {
  BindFoodParts();
  ProductionDetailPage::Open(data);
  plantData = std::dynamic_pointer_cast<PlantData>(productionData);
  ProductionBuildingPanel* dialog = ProductionBuildingPanel::Instance;
  // The option opens as the field has it stored, and the estimate shows only while it is on.
  const bool on = dialog && dialog->data && dialog->data->changetToFood;
  if (changeToFood) {
    // Open can run again on the same page, so old listeners go first or one tap would be handled
    // several times. The value is set without notice, which keeps opening from running
    // OnChangeToFood and its tip.
    changeToFood->onValueChanged.RemoveAllListeners();
    changeToFood->SetIsOnWithoutNotify(on);
    changeToFood->onValueChanged.AddListener([this](bool ok) { OnChangeToFood(ok); });
  }
  if (foodTxt) {
    foodTxt->gameObject()->SetActive(on);
    if (on && productionData) foodTxt->text = FoodEstimate(*productionData, true);
  }
}

void FieldPanelDetailPage::OnChangeToFood(bool ok) {
  ProductionBuildingPanel* dialog = ProductionBuildingPanel::Instance;
  if (dialog && dialog->data) dialog->data->changetToFood = ok;
  if (!ok) {
    if (foodTxt) foodTxt->gameObject()->SetActive(false);
    return;
  }
  if (foodTxt) {
    foodTxt->gameObject()->SetActive(true);
    if (productionData) foodTxt->text = FoodEstimate(*productionData, false);
  }
  TipPop("勾选后,将会在作物收获时自动转化为存粮。当然,你也可以在仓库里面手动转换。", "提示");
}
