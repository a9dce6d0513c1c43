#pragma once
// The dialog of a defence building (walls, palisades, towers): its picture, name and hit points
// with a fill bar, and the demolish button, offered unless the building is being built or at work.
//
// Template "PanelPrefabs/WallPanel" ({"type": "WallPanel", ...}): children "NameTxt", "hpTxt"
// (texts), "img" (picture), "hpBar" (fill image), "crashBtn" (button, its label a Text below it);
// plus the panel frame's settings.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class DefenceBuildingData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class WallPanel : public PanelBase {
 public:
  engine::Text* NameTxt = nullptr;
  engine::Text* hpTxt = nullptr;
  engine::Image* img = nullptr;
  engine::Image* hpBar = nullptr;
  engine::Button* crashBtn = nullptr;
  // Any defence building: the palisade and tower templates open this dialog too.
  std::shared_ptr<DefenceBuildingData> WallItemData;

  // With the building's record; another record is logged and leaves the dialog empty.
  void Init(const std::any& data) override;
  // The demolish confirmation; on "yes" the building is pulled down and the dialog closes.
  void Get();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
