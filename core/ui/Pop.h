#pragma once
// The message pop-up, the component of "PanelPrefabs/PopPanel": a title, a text, a reporter
// picture and one button (a notice, with a close button too) or two (a choice). It is not a
// dialog: the input gates stay as they are. Several may be open at once.
//
// Template settings ({"type": "Pop", ...}): the names of the parts, each defaulting to the
// field's name: "img", "nameTxt", "contentTxt", "reporterTxt", "okT", "cancelT", "okBtn",
// "cancelBtn", "exit".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct PopData;

class Pop : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* contentTxt = nullptr;
  engine::Text* reporterTxt = nullptr;
  engine::Text* okT = nullptr;
  engine::Text* cancelT = nullptr;
  engine::Button* okBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  engine::Button* exit = nullptr;

  // Fills the pop-up and wires its buttons: each removes the pop-up (at the end of the frame,
  // so its callbacks still run), and then runs the caller's callback. A notice's close button
  // runs the ok callback too.
  void Init(const PopData& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[9] = {"img", "nameTxt", "contentTxt", "reporterTxt", "okT", "cancelT", "okBtn", "cancelBtn", "exit"};
  bool bound_ = false;
};
