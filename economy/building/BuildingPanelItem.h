#pragma once
// One row of the build menu: a building kind's picture, name and cost against the focused
// totem's stock. A kind the focused totem's level does not reach yet is shown locked ("?/?",
// the level it needs, a dark picture) and does nothing when tapped.
//
// Template settings ({"type": "BuildingPanelItem", ...}), names of the parts, each defaulting
// to the field's name: "txt", "numTxt", "lockTxt", "btn" (a Toggle), "img", "iat" (an
// IconAndText row template), "iatContainer", "lockGo", "nameGo", "newDot".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"

class MapBuildingData;
namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class BuildingPanelItem : public ItemUiBase {
 public:
  engine::Text* txt = nullptr;
  engine::Text* numTxt = nullptr;
  engine::Text* lockTxt = nullptr;
  engine::Toggle* btn = nullptr;
  engine::Image* img = nullptr;
  std::shared_ptr<MapBuildingData> data;
  engine::GameObject* iat = nullptr;
  engine::GameObject* iatContainer = nullptr;
  // The row's own cost rows, reused between fills.
  std::vector<engine::ObjectRef> _pools;
  engine::GameObject* lockGo = nullptr;
  engine::GameObject* nameGo = nullptr;
  engine::GameObject* newDot = nullptr;

  void Init(const std::shared_ptr<MapBuildingData>& d);
  void Lock();
  // The kind's cost: goods (none for a free first building), then workers and action points
  // while there is room, at most four entries.
  void ShowNeed(const MapBuildingData& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[9] = {"txt", "numTxt", "lockTxt", "btn", "img", "iat", "iatContainer", "lockGo", "nameGo"};
  std::string newDotName_ = "newDot";
  bool bound_ = false;
};
