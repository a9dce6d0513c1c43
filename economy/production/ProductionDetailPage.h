#pragma once
// The recipe detail page of the production dialog: the recipe's name and picture, its needs
// (what the totem lacks in red), the expected output at the building's level, and the start
// button, which checks the needs, lets the player pick a free hero and starts the production.
//
// Page ({"type": "ProductionDetailPage", ...}): plantBtn (button), d_img (picture), d_name
// (text), needLister, outLister (cost lists) found by name; plus the page's settings.
#include <any>
#include <memory>

#include "core/ui/PageBase.h"

class AssetLister;
class ProductionData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ProductionDetailPage : public PageBase {
 public:
  engine::Button* plantBtn = nullptr;
  engine::Image* d_img = nullptr;
  engine::Text* d_name = nullptr;
  AssetLister* needLister = nullptr;
  AssetLister* outLister = nullptr;
  std::shared_ptr<ProductionData> productionData;

  // With a recipe of the open dialog's building.
  void Open(const std::any& data) override;
  // The start button: the needs check, then the hero pick (when a hero is free), then PlantIn.
  void SelectHero(const std::shared_ptr<ProductionData>& d);
  // Starts the shown recipe on the open dialog.
  void PlantIn();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
