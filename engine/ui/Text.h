#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line or block of UTF-8 text in its rectangle, with an optional outline. Texts do not take
// pointers unless told to (a label should not stop the taps meant for the map).
class Text : public Graphic {
 public:
  Text() {
    color = Color::Black();
    raycastTarget = false;
  }
  std::string text;
  float fontSize = 24;
  bool outline = false;
  Color outlineColor = Color::Black();
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;

  // Estimates for layout (the backend's font decides the real extent): CJK characters are one
  // font size wide, others a little over half, lines 1.25 font sizes apart.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;

  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;
};

}  // namespace engine
