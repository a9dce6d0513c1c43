#pragma once
// The plunder dialog: fixed chances, three hero places and a go button that does nothing. A
// hero place opens the hero choice and waits for a hero handed back through
// GameManager::bridgeHeroData, which the hero choice never fills: the places stay empty. Kept
// on purpose.
// Template "PanelPrefabs/PlunderPanel"; parts by their field names: totalTxt, successTxt,
// avoidTxt, goBtn, h1, h2, h3 (each carrying a PlunderPanelHeroIcon: img, btn (its own button
// when absent), nameTxt).
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class HeroData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class PlunderPanelHeroIcon : public engine::Behaviour {
 public:
  std::shared_ptr<HeroData> currentSelectHero;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;

  void Refresh();
  // Takes the hero handed back in GameManager::bridgeHeroData.
  void PickUp();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class PlunderPanel : public PanelBase {
 public:
  engine::Text* totalTxt = nullptr;
  engine::Text* successTxt = nullptr;
  engine::Text* avoidTxt = nullptr;
  engine::Button* goBtn = nullptr;
  PlunderPanelHeroIcon* h1 = nullptr;
  PlunderPanelHeroIcon* h2 = nullptr;
  PlunderPanelHeroIcon* h3 = nullptr;

  void Refresh(const std::any& data) override;
  void Go() {}

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
