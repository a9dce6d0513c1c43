#pragma once
// The map's action menu: a world-space canvas over a tile with a title and one button per
// operation. One instance per map scene, made from "building2d/BuildingClickUI" on first use
// and kept; its buttons are made per showing and destroyed when it hides. The cancel action
// of a showing runs once whenever that showing ends.
//
// Template settings ({"type": "MapBuildingClickUI", ...}), names of the parts: "canvas",
// "title", "btn" (the button template, kept hidden), "btnContainer", "anim" (the object whose
// animation opens the menu; optional). Each defaults to the field's name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "map/view/MapItem.h"

class MapItemData;
namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

class MapBuildingClickUI : public engine::Behaviour {
 public:
  engine::GameObject* canvas = nullptr;
  engine::Text* title = nullptr;
  engine::GameObject* btn = nullptr;
  engine::GameObject* btnContainer = nullptr;
  std::vector<engine::ObjectRef> btns;
  engine::TweenAnimation* anim = nullptr;
  bool isHide = true;
  std::function<void()> OnClose;

  // The canvas is drawn by the main camera; no buttons yet.
  void Init();
  // One button over a building; pressing it hides the menu, then calls `callback` with the
  // building's tile.
  void Show(const std::shared_ptr<MapItemData>& md, std::function<void(Dot)> callback, std::function<void()> cancelAction);
  // One button per operation in table order, under the title `titleStr`.
  void Show(Dot position, const MapOperations& calls, std::function<void()> cancelAc, const std::string& titleStr);
  // Ends the showing: its cancel action runs once, buttons go, the title empties.
  void Hide();
  // Where the open menu lies on screen (at its opened size), in screen points; none without a
  // main camera.
  std::optional<engine::Rect> ScreenRect() const;
  // Moves the menu inside the screen, kScreenMargin points from its edges, when the tile it
  // stands over is near one (a showing does this once it is placed).
  void KeepOnScreen();
  static constexpr float kScreenMargin = 8;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  void Open();
  engine::GameObject* NewButton();
  std::string names_[5] = {"canvas", "title", "btn", "btnContainer", "anim"};
  bool bound_ = false;
};
