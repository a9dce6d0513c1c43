#pragma once
// The treasure list of the bag: one cell per treasure of the player's tribe, in the tribe's
// order, with its picture, level and name; a tap opens the treasure dialog with it.
//
// Template settings ({"type": "WeaponBox", ...}): the page frame's ("itemPrefab" is the cell
// template, "itemContainer" its parent). Cell ({"type": "WeaponBoxItem"}): parts "img",
// "lvTxt", "nameTxt", "btn".
#include <any>
#include <memory>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"

class WeaponData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class WeaponBox : public PageBase {
 public:
  // `data` is not read.
  void Open(const std::any& data) override;
};

class WeaponBoxItem : public ItemUiBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<WeaponData> data;

  void Init(const std::shared_ptr<WeaponData>& w);
  void OnClick();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
