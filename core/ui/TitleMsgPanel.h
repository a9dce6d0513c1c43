#pragma once
// The transient tip, the component of "PanelPrefabs/pop": one line of text that removes itself
// after `deadTime` seconds. Its Init replaces the dialog's entirely: no input gate, no close
// button, no sound.
//
// Template settings ({"type": "TitleMsgPanel", "deadTime": 3, "txt": "txt"}).
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

namespace engine {
class Text;
}

class TitleMsgPanel : public PanelBase {
 public:
  float deadTime = 3;
  engine::Text* txt = nullptr;

  // The text when `data` is a string (otherwise nothing); gone after deadTime seconds.
  void Init(const std::any& data) override;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  std::string txtName_ = "txt";
};
