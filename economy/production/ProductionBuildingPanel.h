#pragma once
// The dialog of a free production building: the recipe list page (name, level, upgrade,
// demolition and one row per recipe of the kind's catalogue) and, over it, the recipe detail
// page (needs, expected output, start). A building at work opens the producing dialog
// (ProducingPanel) over this one instead.
//
// Template (one per kind: "PanelPrefabs/FieldPanel", "PasturePanel", "IronHousePanel",
// "WeaponHousePanel", "BookHousePanel"):
//   {"type": "IronHousePanel", "unPlantPage": "unPlantPage", "plantDetailPage": "plantDetailPage"}
// with a ProductionUnProducePage and a ProductionDetailPage (or a kind's own pages derived from
// them) on the named children; plus the panel frame's settings.
#include <any>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class PageBase;
class ProductionBuildingData;
class ProductionData;

class ProductionBuildingPanel : public PanelBase {
 public:
  // The open production dialog (the pages and rows reach it here).
  static ProductionBuildingPanel* Instance;

  PageBase* unPlantPage = nullptr;
  PageBase* plantDetailPage = nullptr;
  std::shared_ptr<ProductionBuildingData> data;

  // With the building record: the list page, or the producing dialog over this one when a
  // recipe is at work.
  void Init(const std::any& data) override;
  // The detail page of a recipe, over the list page.
  virtual void LoadProductionDetail(const std::shared_ptr<ProductionData>& pd);
  // Starts the recipe with the hero put into the building ("nullHero" for none), then closes.
  virtual void Producing(const std::shared_ptr<ProductionData>& d);
  // Both pages hidden.
  void HideAll();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  std::string unPlantPageName_ = "unPlantPage", plantDetailPageName_ = "plantDetailPage";
  bool partsBound_ = false;
};

// The kinds' dialogs add nothing; their templates carry the kind's pages.
class FieldPanel : public ProductionBuildingPanel {};
class AnimalHousePanel : public ProductionBuildingPanel {};
class IronHousePanel : public ProductionBuildingPanel {};
class WeaponhousePanel : public ProductionBuildingPanel {};
class BookhousePanel : public ProductionBuildingPanel {};
