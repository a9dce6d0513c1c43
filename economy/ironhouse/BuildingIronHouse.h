#pragma once
// The iron house's map view: while it works, the smoke pieces of its level and below are shown.
//
// Template settings: the building view's and "smokingPair": [{"Lv": 1, "Go": "smoke1"}, ...]
// (the pieces by name below the view).
#include <memory>
#include <vector>

#include "economy/building/LvGoPair.h"
#include "economy/production/BuildingProduction.h"

class IronHouseData;

class BuildingIronHouse : public BuildingProduction {
 public:
  std::vector<LvGoSinglePair> smokingPair;

  // The bound record as an iron house; null (logged) for any other record.
  std::shared_ptr<IronHouseData> IronhouseItemData();

  // Every piece hidden, then the production view's binding (which shows them while at work).
  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  // The pieces of the building's level and below are shown; no model is kept, so every redraw
  // of a house at work shows them again.
  void PlantGo(const ProductionData& recipe) override;
  void PlantRefresh() override {}

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  std::vector<std::pair<int, std::string>> pieceNames_;
};
