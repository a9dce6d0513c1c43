#pragma once
// The recipe list page of the production dialog and its rows.
//
// Page ({"type": "ProductionUnProducePage", "itemPrefab": "item", "itemContainer": "list", ...}):
// nameTxt, maxLvTxt (texts), removeBtn, upBtn (buttons) found by name; the row template is a
// ProductionUnProducingPageItem.
// Row ({"type": "ProductionUnProducingPageItem"}): img (picture), nameTxt, coinTxt, timeTxt,
// lockTxt (texts), btn (button), lockGo (the lock block), found by name below the row.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"

class ProductionBuildingData;
class ProductionData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ProductionUnProducePage : public PageBase {
 public:
  engine::Text* nameTxt = nullptr;
  engine::Text* maxLvTxt = nullptr;
  engine::Button* removeBtn = nullptr;
  engine::Button* upBtn = nullptr;
  std::shared_ptr<ProductionBuildingData> productionData;

  // With the building record: its name, level and introduction, the upgrade and demolition
  // buttons, then one row per recipe of its kind's catalogue.
  void Open(const std::any& d) override;
  // Closes the whole dialog.
  void Close() override;
  // The building can go up a level.
  bool CanGetUp() const;

  // The recipes listed, in table order (the building's kind's catalogue).
  virtual std::vector<std::shared_ptr<ProductionData>> Recipes() const;
  void Awake() override;

 private:
  void BindParts();
  void Remove();
  void UpGrade();
  bool partsBound_ = false;
};

class ProductionUnProducingPageItem : public ItemUiBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* timeTxt = nullptr;
  engine::Button* btn = nullptr;
  engine::GameObject* lockGo = nullptr;
  engine::Text* lockTxt = nullptr;

  // One recipe of the open dialog's building: locked below its level (a tap tells the level),
  // else its rounds (a tap opens its detail).
  void Init(const std::shared_ptr<ProductionData>& d);
  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
