/*
 * Keeps a building's product model in step with its record and passes the owner's taps on to that
 * record. Refresh compares the current recipe with the model pointer and calls PlantGo,
 * PlantRefresh or PlantGoOut; the first two come from the derived views.
 */
#include "economy/production/BuildingProduction.h"

#include <typeinfo>
#include <vector>

#include "core/state/StateHooks.h"
#include "economy/production/ProductionBuildingData.h"
#include "engine/World.h"
#include "map/fbx/FbxManager.h"

std::shared_ptr<ProductionBuildingData> BuildingProduction::ProductionItemData() {
  auto record = std::dynamic_pointer_cast<ProductionBuildingData>(data);
  if (!record && data) Error(std::string("Field参数不正确:") + typeid(*data).name());
  return record;
}

engine::GameObject* BuildingProduction::ProductionGoPos() {
  // Only a found child is cached; without one the search is repeated on each call and the view
  // itself is returned.
  if (!_pos) _pos = gameObject()->Find("PlantPos");
  return _pos ? _pos : gameObject();
}

void BuildingProduction::Refresh() {
  BuildingItem::Refresh();
  auto record = std::dynamic_pointer_cast<ProductionBuildingData>(data);
  // A broken building returns here, so its model is neither made nor removed.
  if (!record || record->State == BuildingState::Broken) return;
  if (record->currentProduction && !record->currentProduction->GoodsId.empty()) {
    // The pointer alone decides: a view whose PlantGo leaves it null gets PlantGo on every refresh
    // with a recipe and never PlantRefresh.
    if (!currentProductionGo) {
      PlantGo(*record->currentProduction);
    } else {
      PlantRefresh();
    }
  } else if (currentProductionGo) {
    PlantGoOut();
  }
}

void BuildingProduction::PlantGoOut() {
  if (!currentProductionGo) return;
  currentProductionGo->SetActive(false);
  engine::World::Destroy(currentProductionGo);
  // Cleared so that the next recipe makes a new model instead of refreshing a destroyed one.
  currentProductionGo = nullptr;
}

void BuildingProduction::ClickToFilishUping() {
  auto record = buildingData;
  if (!record) return;
  record->ExecuteFilishUping();
  StateHooks::refreshHud();
  // Redraws last, once the record has finished its upgrade.
  Refresh();
}

void BuildingProduction::ClickToGetWorkBack() {
  auto record = ProductionItemData();
  if (!record) return;
  std::vector<SingleReward> stored;
  // On success the list holds what was collected, and it feeds the effect shown at the building's
  // position.
  if (record->TryGetWorkBack(stored)) {
    FbxManager::GetAssets(stored, gameObject()->position());
    return;
  }
  TipPop("仓库已经容纳不了那么多作物类资源了，请升级仓库或建设新的仓库,或者丢弃一些仓库里的这类物资。", "仓库不足");
}
