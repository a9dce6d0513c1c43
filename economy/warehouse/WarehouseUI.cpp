/*
 * Binds the idle block and its three fill images, and sets the fills from the warehouse's load and
 * capacity each time Idle runs.
 */
#include "economy/warehouse/WarehouseUI.h"

#include "core/goods/WareHouseData.h"
#include "engine/ui/Image.h"
#include "flow/hud/WarehouseBar.h"

void WarehouseUI::BindOwnParts() {
  idleGo = Part("idleGo");
  coinBar = PartComponent<engine::Image>("coinBar");
  foodBar = PartComponent<engine::Image>("foodBar");
  matBar = PartComponent<engine::Image>("matBar");
}

void WarehouseUI::HideAll() {
  // The base hides its own parts but does not know idleGo, which is hidden here.
  Building2dUi::HideAll();
  SetShown(idleGo, false);
}

void WarehouseUI::Idle() {
  auto w = std::dynamic_pointer_cast<WareHouseData>(data);
  // Without a warehouse record the block is neither shown nor changed.
  if (!w) return;
  SetShown(idleGo, true);
  const auto fill = [](engine::Image* img, int now, int max) {
    if (img) img->fillAmount = WarehouseBar::Fill(static_cast<float>(now), static_cast<float>(max));
  };
  fill(coinBar, w->CurrentCoinValue(), w->MaxCoinValue());
  fill(foodBar, w->CurrentFoodValue(), w->MaxFoodValue());
  fill(matBar, w->CurrentMaterialValue(), w->MaxMaterialValue());
}
