#pragma once
// A hero choice inside another dialog: a button that opens the hero picker for free heroes and
// remembers the pick, showing its portrait and name. The owning dialog reads
// `currentSelectHero` when it acts; a callback, when given, hears every pick.
//
// Template settings ({"type": "HeroSelectBox"}): children "img" (portrait), "nameTxt",
// "contentTxt" (texts); the button is on the box itself or a child "btn".
#include <functional>
#include <memory>

#include "engine/Object.h"

class HeroData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroSelectBox : public engine::Behaviour {
 public:
  std::shared_ptr<HeroData> currentSelectHero;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* contentTxt = nullptr;

  using OnChange = std::function<void(const std::shared_ptr<HeroData>&)>;
  // Rewires the button and shows the current pick.
  void Refresh(OnChange OnSelectChange = nullptr);
  void ShowWord();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
