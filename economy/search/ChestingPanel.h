#pragma once
// The exploration dialog (panel name SearchPanel): the tries left this round in its title and
// one row per chest of the chest table, each with its name, its cost in the focused totem's
// goods, its pity bar and its face colour. A row's button explores that chest.
//
// Template "PanelPrefabs/SearchPanel" ({"type": "ChestingPanel", "title": "title", ...} plus
// the panel frame's settings: "itemPrefab" is the row template, "itemContainer" its parent).
//
// A row ({"type": "ChestingPanelItem", ...}): parts named by "bar" (a filled image), "btn",
// "iat" (an IconAndText), "nameTxt", "pics" (the graphics tinted with the face colour), and
// the face colours "cNo", "cHero", "cWeapon".
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PanelBase.h"
#include "engine/Math.h"

class IconAndText;
namespace KivaConfigReader {
class ChestConfig;
}
namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

class ChestingPanel : public PanelBase {
 public:
  static inline ChestingPanel* Instance = nullptr;
  engine::Text* title = nullptr;

  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  std::string titleName_ = "title";
  bool partsBound_ = false;
};

class ChestingPanelItem : public ItemUiBase {
 public:
  engine::Image* bar = nullptr;
  engine::Button* btn = nullptr;
  IconAndText* iat = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Color cNo{0.3f, 0.6f, 0.3f, 1};
  engine::Color cHero{0.8f, 0.5f, 0.1f, 1};
  engine::Color cWeapon{0.5f, 0.3f, 0.8f, 1};
  std::vector<engine::Graphic*> pics;

  void Refresh(const KivaConfigReader::ChestConfig& cfg, int totemMid);
  void ShowFace(const KivaConfigReader::ChestConfig& cfg);
  // Explores the chest `cid` paid from the totem `totemLv` (the totem the row was filled for).
  void OnClick(const std::string& cid, int totemLv, const KivaConfigReader::ChestConfig& cfg);

  // The chest's face colour by its type: 1 cNo, 2 cHero, 3 cWeapon, any other black.
  engine::Color FaceColor(int chestType) const;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string barName_ = "bar", btnName_ = "btn", iatName_ = "iat", nameTxtName_ = "nameTxt";
  std::vector<std::string> picNames_;
  bool bound_ = false;
};
