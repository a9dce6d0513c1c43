#pragma once
// The HUD's switchable list box: the player's totems or the player's troops. A tap on a row
// moves the camera to that totem or troop. Rows are kept between refreshes and rebound to the
// current records; rows left over are hidden.
//
// Templates:
//   {"type": "FastClickBoxController", "soilderList": "...", "totemList": "...", "switchBtn": "..."}
//   {"type": "MainpageTotemList", "item": "...", "itemContainer": "..."}    (the same for
//   {"type": "MainpageSoilderList", ...}); "item" is the row template, kept hidden, and a
//   ScrollRect on the list's object (or below it) closes the camera gate while it is dragged.
//   Row templates: {"type": "MainPageTotemListItem", "btn", "txt", "selectedGo"} and
//   {"type": "MainPageSoilderListItem", "img", "nameTxt", "healthBar", "outline", "btn"}.
// Every part name defaults to the field's name. The box is only as tall as the rows of the
// list shown, up to "maxHeight" (default: its height in the template); past that it scrolls.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class MapItemData;
class ColorConfig;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

enum class FastFunction : int { soilder = 0, totem = 1 };

// One totem row: "name(level)", the mark on the focused totem.
class MainPageTotemListItem : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  engine::GameObject* selectedGo = nullptr;
  // The totem's tile, where a tap sends the camera.
  Dot target;

  void Refresh(MapItemData& totem, bool selected);
  void OnClick();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[3] = {"btn", "txt", "selectedGo"};
  bool bound_ = false;
};

// One troop row: the hero's picture and name, the soldiers as a bar in the troop type's colour.
class MainPageSoilderListItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Image* healthBar = nullptr;
  engine::Image* outline = nullptr;
  engine::Button* btn = nullptr;
  // The troop shown.
  std::shared_ptr<MapItemData> data;

  // `palette` may be null (no colours then).
  void Refresh(const std::shared_ptr<MapItemData>& troop, const ColorConfig* palette);
  void OnClick();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[5] = {"img", "nameTxt", "healthBar", "outline", "btn"};
  bool bound_ = false;
  // The hero whose picture and name the row shows (a hero's kind never changes).
  std::string shownHero_;
  bool heroShown_ = false;
};

// The rows of a list under their container, reused in order across refreshes.
class HudRowList : public engine::Behaviour {
 public:
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  std::vector<engine::ObjectRef> _pool;

  // The list's rows shown now.
  int shownCount() const { return shown_; }
  // The height the rows shown need in a list `width` wide (padding and spacing included).
  float RowsHeight(float width);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 protected:
  void Bind();
  // Row i of this refresh (made from the template when there are fewer), shown.
  engine::GameObject* Row(int i);
  // Hides the rows from n on; n rows stay shown.
  void ShowOnly(int n);

 private:
  std::string itemName_ = "item";
  std::string containerName_ = "itemContainer";
  bool bound_ = false;
  int shown_ = 0;
};

class MainpageTotemList : public HudRowList {
 public:
  void Refresh();
};

class MainpageSoilderList : public HudRowList {
 public:
  void Refresh();
};

class FastClickBoxController : public engine::Behaviour {
 public:
  FastFunction func = FastFunction::totem;
  MainpageSoilderList* soilderList = nullptr;
  MainpageTotemList* totemList = nullptr;
  engine::Button* switchBtn = nullptr;

  // The switch button is bound and the totem list shown.
  void Open();
  void OpenTotemList();
  void OpenSoilderList();
  void OnSwitch();
  // Refreshes the list shown.
  void Refresh();
  // Sets the box's height to what the list shown needs: the part above the list and the
  // list's rows, at most maxHeight.
  void FitHeight();
  float maxHeight = 0;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[3] = {"soilderList", "totemList", "switchBtn"};
  bool bound_ = false;
};
