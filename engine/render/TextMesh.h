#pragma once
// Text standing in the world: damage numbers, labels over map items. It is centred on its
// object (or aligned to it) and drawn at the object's depth.
//
// Template settings ({"type": "TextMesh", ...}), besides the renderer ones:
//   "text":         UTF-8 text
//   "color":        text colour with alpha (default white)
//   "fontSize":     character height in world units (default 0.5)
//   "outline":      draw an outline (default false); "outlineColor" (default black)
//   "width":        box width in world units; 0 keeps one line of any length (default 0)
//   "align":        "left" | "center" | "right": which side of the box sits on the object
//                   (default "center")
#include <string>

#include "engine/render/Renderer.h"
#include "engine/tween/Tweenable.h"

namespace engine {

class TextMesh : public Renderer, public Fadeable {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 0.5f;
  bool outline = false;
  Color outlineColor = Color::Black();
  float width = 0;
  HAlign align = HAlign::Center;

  DrawText Command(const Camera& camera) const;
  void Draw(const Camera& camera, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;
  // Fading takes the outline along.
  float FadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float a) override {
    color.a = a;
    outlineColor.a = a;
  }
};

}  // namespace engine
