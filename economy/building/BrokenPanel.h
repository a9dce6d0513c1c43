#pragma once
// The repair screen of a ruined building: its name, introduction and picture, and the button
// that starts its construction again. The repair costs nothing.
//
// Template "PanelPrefabs/brokenHousePanel" ({"type": "BrokenPanel", ...}): children "nameTxt",
// "introduction", "img" and "fixBtn"; plus the panel frame's settings.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class MapBuildingData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class BrokenPanel : public PanelBase {
 public:
  engine::Text* nameTxt = nullptr;
  engine::Text* introduction = nullptr;
  engine::Image* img = nullptr;
  engine::Button* fixBtn = nullptr;

  // The building record (see BuildingPanelArgs.h).
  void Refresh(const std::any& data) override;
  // Construction starts again from the level-1 build time; the screen closes.
  void StartFix(const std::shared_ptr<MapBuildingData>& md);
  void Awake() override;
};
