#pragma once
// The treasure choice dialog: one row per free treasure of the player's tribe, in the tribe's
// order; a row shows its treasure in the detail, whose select button puts it into the hero's
// slot and closes the dialog. Without a free treasure the two empty markers show.
//
// Template "PanelPrefabs/SkillSelectPanel" ({"type": "SkillSelectPanel", ...}): parts
// "detailGo", "selectBtn", "detailName", "detailInfoTxt", "img", "nullDetail", "nullWeaponGo"
// (names default to the fields'), plus the panel frame's settings (the row template and
// container). Row ({"type": "SkillSelectPanelItem"}): parts "btn", "img", "nameTxt",
// "countTxt".
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PanelBase.h"
#include "military/hero/WeaponPackages.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SkillSelectPanel : public PanelBase {
 public:
  WeaponSelectPanelPackage Package;
  std::vector<std::shared_ptr<WeaponData>> Weapons;
  engine::GameObject* detailGo = nullptr;
  engine::Button* selectBtn = nullptr;
  engine::Text* detailName = nullptr;
  engine::Text* detailInfoTxt = nullptr;
  engine::Image* img = nullptr;
  engine::GameObject* nullDetail = nullptr;
  engine::GameObject* nullWeaponGo = nullptr;

  // `data`: a WeaponSelectPanelPackage.
  void Refresh(const std::any& data) override;
  void ShowDetail(const std::shared_ptr<WeaponData>& h);
  // The hero wears the treasure in the package's slot; then the dialog closes.
  void Select(const std::shared_ptr<WeaponData>& h);
  void Close() override;

  // Opens the dialog with map taps left off.
  static void Open(WeaponSelectPanelPackage package);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void BindParts();
  std::string names_[7] = {"detailGo", "selectBtn", "detailName", "detailInfoTxt", "img", "nullDetail", "nullWeaponGo"};
  bool partsBound_ = false;
  bool closing_ = false;
};

class SkillSelectPanelItem : public ItemUiBase {
 public:
  engine::Button* btn = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* countTxt = nullptr;

  void Init(const std::shared_ptr<WeaponData>& h, std::function<void(const std::shared_ptr<WeaponData>&)> onPick);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
