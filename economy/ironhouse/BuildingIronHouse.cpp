/*
 * Shows smoke on a working iron house according to its level. Configure stores piece names and
 * levels, Awake resolves them to objects, OnSpwan hides them all and PlantGo switches on those the
 * level allows.
 */
#include "economy/ironhouse/BuildingIronHouse.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "economy/ironhouse/IronHouseData.h"

std::shared_ptr<IronHouseData> BuildingIronHouse::IronhouseItemData() {
  auto record = std::dynamic_pointer_cast<IronHouseData>(data);
  if (!record && data) Error(std::string("ironhouse数据错误:") + typeid(*data).name());
  return record;
}

void BuildingIronHouse::Configure(const nlohmann::json& s) {
  BuildingProduction::Configure(s);
  auto it = s.find("smokingPair");
  if (it == s.end() || !it->is_array()) return;
  pieceNames_.clear();
  // An entry without a level gets 0, which a building of level 0 or more satisfies.
  for (const auto& e : *it)
    if (e.is_object()) pieceNames_.emplace_back(e.value("Lv", 0), e.value("Go", std::string()));
}

void BuildingIronHouse::Awake() {
  BuildingProduction::Awake();
  smokingPair.clear();
  for (const auto& [lv, name] : pieceNames_) smokingPair.push_back({lv, uibind::Object(gameObject(), name)});
}

void BuildingIronHouse::OnSpwan(std::shared_ptr<MapItemData> d) {
  // Hidden before the base binding, which may show pieces through PlantGo; hiding afterwards would
  // put them out again.
  for (const LvGoSinglePair& p : smokingPair)
    if (engine::GameObject* go = p.Go.get()) go->SetActive(false);
  BuildingProduction::OnSpwan(std::move(d));
}

void BuildingIronHouse::PlantGo(const ProductionData& /*recipe*/) {
  if (!buildingData) return;
  // With pieces for levels 1, 3 and 5, a level 3 house shows the first two. Nothing is switched
  // off here.
  for (const LvGoSinglePair& p : smokingPair)
    if (engine::GameObject* go = p.Go.get(); go && p.Lv <= buildingData->Lv) go->SetActive(true);
}
