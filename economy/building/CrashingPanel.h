#pragma once
// The demolition countdown: the days left and the building's name. Demolition itself is
// immediate, so this screen shows only where a template names it.
//
// Template "PanelPrefabs/CrashingPanel" ({"type": "CrashingPanel", ...}): children "lastTime"
// and "nameTxt"; plus the panel frame's settings.
#include <any>

#include "core/ui/PanelBase.h"

namespace engine {
class Text;
}

class CrashingPanel : public PanelBase {
 public:
  engine::Text* lastTime = nullptr;
  engine::Text* nameTxt = nullptr;

  // The building record (see BuildingPanelArgs.h).
  void Refresh(const std::any& data) override;
  void Awake() override;
};
