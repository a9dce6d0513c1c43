#pragma once
// One row of the builder-hero chooser: the hero's portrait, name and a number (its level).
//
// Template settings ({"type": "HeroSelectPanelBuildingItem", ...}), names of the parts, each
// defaulting to the field's name: "valueTxt", "nameTxt", "img", "btn" (a Button).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"

class HeroData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroSelectPanelBuildingItem : public ItemUiBase {
 public:
  engine::Text* valueTxt = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<HeroData> data;

  // The button calls `call` with the hero.
  void Init(const std::shared_ptr<HeroData>& h, int valueInt, std::function<void(const std::shared_ptr<HeroData>&)> call);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[4] = {"valueTxt", "nameTxt", "img", "btn"};
  bool bound_ = false;
};
