#pragma once
// The mission panel: a mission's name, its progress "进度:" now/target and its whole text.
//
// Template "PanelPrefabs/MissionPanel" ({"type": "MissionPanel", ...}, plus the panel frame's
// settings); parts found by their field names: "nameTxt", "progressTxt", "introductionTxt".
#include <any>

#include "core/ui/PanelBase.h"

namespace engine {
class Text;
}

class MissionPanel : public PanelBase {
 public:
  engine::Text* nameTxt = nullptr;
  engine::Text* progressTxt = nullptr;
  engine::Text* introductionTxt = nullptr;

  // `data`: the mission row (std::shared_ptr<const MissionConfig>).
  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
