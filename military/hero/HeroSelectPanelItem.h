#pragma once
// One row of the hero picker: portrait, level, name and stars; its button shows the hero.
//
// Template settings ({"type": "HeroSelectPanelItem"}): children "lvTxt", "nameTxt", "starTxt"
// (texts), "img" (portrait); the button is on the row itself or a child "btn".
#include <functional>
#include <memory>

#include "core/ui/ItemUiBase.h"

class HeroData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroSelectPanelItem : public ItemUiBase {
 public:
  engine::Text* lvTxt = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Image* img = nullptr;
  engine::Text* starTxt = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<HeroData> data;

  void Init(const std::shared_ptr<HeroData>& h, std::function<void()> call);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
