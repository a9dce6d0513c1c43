#pragma once
// The map view shared by the production buildings (fields, pastures, iron, weapon and book
// houses): it shows the product model while a recipe is at work or waits, collects the product
// on the owner's tap and accepts upgrades without a floating effect. Each kind makes its own
// model.
//
// Template settings: the building view's; the model stands at the child "PlantPos".
#include <memory>

#include "economy/building/BuildingItem.h"
#include "engine/Object.h"

class ProductionBuildingData;
class ProductionData;

class BuildingProduction : public BuildingItem {
 public:
  // The product model on the building, or none.
  engine::GameObject* currentProductionGo = nullptr;

  // The bound record as a production building; null (logged) for any other record.
  std::shared_ptr<ProductionBuildingData> ProductionItemData();
  // The child "PlantPos" where the model stands (the view itself when there is none).
  engine::GameObject* ProductionGoPos();

  void OnSpwan(std::shared_ptr<MapItemData> d) override { BuildingItem::OnSpwan(std::move(d)); }
  // The common redraw, then the model made, refreshed or removed as the recipe asks.
  void Refresh() override;
  void RefreshUI() override { BuildingItem::RefreshUI(); }
  void ClickToFilishUping() override;
  // Collects the product into the totem's warehouses; a tip when they have no room for it.
  void ClickToGetWorkBack() override;

  virtual void PlantGo(const ProductionData& recipe) = 0;
  virtual void PlantGoOut();
  virtual void PlantRefresh() = 0;

 private:
  engine::GameObject* _pos = nullptr;
};
