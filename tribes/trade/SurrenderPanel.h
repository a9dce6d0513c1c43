#pragma once
// Persuading a tribe to surrender: the tribe, its relation to the player and a hero; "是的"
// records a surrender mission line and plays the act's dialogue.
// Template "PanelPrefabs/SurrenderPanel"; parts by their field names: thisImg, nameTxt,
// friendValue, heroBox (a HeroSelectBox), goBtn.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class HeroSelectBox;
class PartyData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class SurrenderPanel : public PanelBase {
 public:
  engine::Image* thisImg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* friendValue = nullptr;
  HeroSelectBox* heroBox = nullptr;
  engine::Button* goBtn = nullptr;
  std::shared_ptr<PartyData> eData;

  void Refresh(const std::any& data) override;
  void Go();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
