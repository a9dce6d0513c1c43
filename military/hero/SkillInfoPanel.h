#pragma once
// The treasure information dialog: the treasure's picture, name and description, and a drop
// and an equip button, each shown only when the opener asks for it. Closing it runs the
// opener's OnClose first.
//
// Template "PanelPrefabs/SkillInfoPanel" ({"type": "SkillInfoPanel", ...}): parts "img",
// "nameTxt", "introTxt", "dropBtn", "equipBtn" (names default to the fields'), plus the panel
// frame's settings.
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"
#include "military/hero/WeaponPackages.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SkillInfoPanel : public PanelBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* dropBtn = nullptr;
  engine::Button* equipBtn = nullptr;
  engine::Text* introTxt = nullptr;
  WeaponInfoPackage Package;

  // `data`: a WeaponInfoPackage.
  void Init(const std::any& data) override;
  // The hero takes the treasure out of the slot; then the dialog closes.
  void Drop();
  // The hero wears the treasure in the slot; then the dialog closes.
  void Equip();
  void Close() override;

  // Opens the dialog with map taps left off.
  static void Open(WeaponInfoPackage package);
  // Opens it for a treasure of the bag: no buttons, no hero.
  static void OpenForBag(const std::shared_ptr<WeaponData>& w);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void BindParts();
  std::string names_[5] = {"img", "nameTxt", "introTxt", "dropBtn", "equipBtn"};
  bool partsBound_ = false;
  bool closing_ = false;
};
