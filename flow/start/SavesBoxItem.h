#pragma once
// One save slot of the box: the scenario and tribe name, the date and the tribe picture of a
// used slot; the empty-slot picture and no texts for an empty one. A slot is used by its file
// alone: a summary without a file is an empty slot, and a file without a summary shows the empty
// summary ("错误()", the all-zero date) and loads from its file. Only a slot file that cannot be
// read shows as damaged: it can be opened to be deleted, not loaded.
//
// Both texts keep to their rows: a summary too long for its row shrinks and then ends in "…"
// (the template's own fit setting wins).
//
// Template settings ({"type": "SavesBoxItem", "saveIndex": 1, ...}): the slot number (it must
// equal the number in the slot's save name) and the names of the parts, each defaulting to the
// field's name: "btn", "img", "nameTxt", "timeTxt".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "flow/user/SaveSlots.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SavesBoxItem : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* timeTxt = nullptr;
  int saveIndex = 0;

  // Shows the slot whose file is "kiva" save name `sName` and rebinds the button: a used slot
  // opens its detail, an empty one the scenario list.
  void Refresh(const std::string& sName);

  // The texts of a damaged slot.
  static constexpr const char* kDamagedName = "存档已损坏";
  static const char* ProblemText(SlotState::Problem problem);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
  std::string names_[4] = {"btn", "img", "nameTxt", "timeTxt"};
};
