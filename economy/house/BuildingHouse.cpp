/*
 * Passes the view's state changes on to the bound record and adds the house's own checks and
 * redraws.
 */
#include "economy/house/BuildingHouse.h"

#include "core/services/Util.h"
#include "core/state/StateHooks.h"
#include "economy/building/Building2dUi.h"
#include "economy/house/HouseData.h"
#include "engine/render/SpriteRenderer.h"

std::shared_ptr<HouseData> BuildingHouse::HouseItemData() const { return std::dynamic_pointer_cast<HouseData>(data); }

void BuildingHouse::StartIdle(int /*time*/) {
  if (buildingData) buildingData->StartIdle(9999);
  if (body) body->color = engine::Color::White();
}

void BuildingHouse::StartWorking(int time) {
  if (buildingData) buildingData->StartWorking(time);
}

void BuildingHouse::StartUping(int time) {
  if (!buildingData) return;
  // Asked before StartUping, so a refused upgrade leaves the record and the view unchanged.
  if (!buildingData->CanUping()) {
    Util::TitlePop("最大等级了");
    return;
  }
  buildingData->StartUping(time);
  RefreshUI();
}

void BuildingHouse::ClickToFilishUping() {
  BuildingItem::ClickToFilishUping();
  // The HUD and the view are redrawn after the base step so that they show its result.
  StateHooks::refreshHud();
  Refresh();
}

void BuildingHouse::FastMoveIn() {
  // Does nothing when the bound record is no house.
  if (auto house = HouseItemData()) house->FastMoveIn();
}
