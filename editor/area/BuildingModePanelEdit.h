#pragma once
// The area editor's placement dialog: OK asks whether the preview may stand where it is
// (refused: the tip "不能在这里建造") and places nothing; Cancel drops the preview and the
// dialog; Rotate flips the preview. The key M asks the same question as OK and does nothing
// with the answer.
//
// Template "PanelPrefabs/BuildingModePanelEdit" ({"type": "BuildingModePanelEdit", ...}):
// names of the parts, each defaulting to the field's name: "ipf", "okBtn", "cancelBtn",
// "rotateBtn"; plus the panel frame's settings.
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

namespace engine {
class InputField;
}

class BuildingModePanelEdit : public PanelBase {
 public:
  engine::InputField* ipf = nullptr;
  engine::Button* okBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* rotateBtn = nullptr;

  void Init(const std::any& data) override;
  void Configure(const nlohmann::json& settings) override;
  void Update() override;

 private:
  void BindParts();
  void Ok();
  void Cancel();
  std::string names_[4] = {"ipf", "okBtn", "cancelBtn", "rotateBtn"};
};
