#pragma once
// The totem dialog of the player's own totems: its name, aura and level (with a star per
// level), the sacrifice state, the prayer's yield and the sacrifice's cost against the area's
// stock, and the button that starts a sacrifice. The cost is paid when the player confirms
// the sacrifice, not before.
//
// Template "PanelPrefabs/TotemPanel" ({"type": "TotemPanel", "starOk": "#...", "starNo": "#...",
// "itemPrefab": <star row>, "itemContainer": <stars' parent>, ...}): children "NameTxt",
// "sacrificeBtn", "prayBtn", "lvSlider" (a filled image), "ExpTxt", "stateTxt", "subStateTxt",
// "prayLister" and "sacrificLister" (cost lists). A star row's first picture or text is tinted
// starOk for a level reached and starNo for one still missing.
#include <any>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"
#include "engine/Math.h"

class AssetLister;
class TotemData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class TotemPanel : public PanelBase {
 public:
  engine::Text* NameTxt = nullptr;
  engine::Button* sacrificeBtn = nullptr;
  engine::Button* prayBtn = nullptr;
  engine::Image* lvSlider = nullptr;
  engine::Text* ExpTxt = nullptr;
  engine::Text* stateTxt = nullptr;
  engine::Text* subStateTxt = nullptr;
  AssetLister* prayLister = nullptr;
  AssetLister* sacrificLister = nullptr;
  engine::Color starOk = engine::Color::White();
  engine::Color starNo{0.3f, 0.3f, 0.3f, 1.0f};
  std::shared_ptr<TotemData> td;

  // The totem (its record; see economy/building/BuildingPanelArgs.h); anything else leaves the
  // dialog as it is.
  void Refresh(const std::any& data) override;
  // When the area can pay the sacrifice, asks for confirmation; "好的" pays, starts the
  // one-round sacrifice, refreshes the HUD and closes the dialog, "不" changes nothing.
  // Otherwise the tip "祭祀所需的资源不够哦.".
  void OnSacrifice();

  // The aura bar's fill: aura / NeedExp, 0 to 1 (0 without a NeedExp).
  static float AuraShare(int aura, int needExp);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void BindParts();
  void ShowStars(int lv, int maxLv);
  bool partsBound_ = false;
};
