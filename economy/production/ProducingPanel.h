#pragma once
// The dialog of a production building at work: the product's picture, the working hero, the
// rounds left with a progress bar, the expected harvest, and two buttons: stop the production
// (nothing paid comes back) and finish it at once for a rewarded video.
//
// Template "PanelPrefabs/ProducingPanel" ({"type": "ProducingPanel", ...}): removePlantBtn,
// addTimeBtn (buttons), p_img, hero_img (pictures), heroGo (the hero block), p_lastTime,
// p_income (texts), bar (fill image), found by name; plus the panel frame's settings.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class ProductionBuildingData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ProducingPanel : public PanelBase {
 public:
  engine::Button* removePlantBtn = nullptr;
  engine::Button* addTimeBtn = nullptr;
  engine::Image* p_img = nullptr;
  engine::Image* hero_img = nullptr;
  engine::GameObject* heroGo = nullptr;
  engine::Text* p_lastTime = nullptr;
  engine::Text* p_income = nullptr;
  engine::Image* bar = nullptr;
  std::shared_ptr<ProductionBuildingData> data;

  void Init(const std::any& d) override;
  // With the building record.
  void Refresh(const std::any& d) override;
  // Closes this dialog and the production dialog under it.
  void Close() override;
  // Stop, after a confirmation.
  void PlantOut();
  // Finish now, for a rewarded video.
  void AddPlantTime();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
