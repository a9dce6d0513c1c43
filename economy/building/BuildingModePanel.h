#pragma once
// The placement overlay over the map while a new building is being placed: a help line, OK
// (place it here; refused spots keep the overlay open), Cancel and Rotate. For a road only
// Cancel is shown: every tap on the map lays or lifts a road tile until the player cancels.
// The camera may move while it is open; map taps stay off.
//
// Template "PanelPrefabs/BuildingModePanel" ({"type": "BuildingModePanel", ...}), names of
// the parts, each defaulting to the field's name: "helpTxt", "okBtn", "cancelBtn",
// "rotateBtn"; plus the panel frame's settings.
#include <any>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class MapBuildingData;
namespace engine {
class Text;
}

class BuildingModePanel : public PanelBase {
 public:
  engine::Text* helpTxt = nullptr;
  engine::Button* okBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* rotateBtn = nullptr;
  // The building being placed.
  std::shared_ptr<MapBuildingData> data;

  // `data`: the building record being placed.
  void Init(const std::any& data) override;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void BindParts();
  void Ok();
  void Cancel();
  // Shows the HUD again and removes the overlay at once.
  void Leave();
  std::string names_[4] = {"helpTxt", "okBtn", "cancelBtn", "rotateBtn"};
  bool partsBound_ = false;
};
