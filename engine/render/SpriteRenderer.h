#pragma once
// A picture in the world, standing on its object. A missing picture is drawn as a labelled
// stand-in (a building as an isometric block, a troop as a token, a goods icon as a disc), so
// missing art never hides a map item.
//
// Template settings ({"type": "SpriteRenderer", ...}), besides the renderer ones:
//   "sprite":  resource path of the picture without extension, e.g. "Art/HeroPic/h1"
//   "color":   tint with alpha, "#rrggbbaa" or [r, g, b, a] (default white)
//   "size":    [w, h] in world units before the object's scale (default [1, 1])
//   "pivot":   [x, y] in 0..1: the point of the picture that sits on the object (default
//              [0.5, 0.5]; [0.5, 0] stands the picture on the object's position)
//   "flipX":   mirror the picture on top of the object's own mirror (default false)
//   "quad":    draw a plain tinted rectangle instead of a picture (default false)
//   "placeholder": "box" | "block" | "token" | "disc" (default "box")
//   "label":   text of the stand-in (default: the picture's file name, else the object's name)
//   "placeholderColor": colour of the stand-in (default grey)
//   "footprint": tiles per side of a block stand-in (default 1)
#include <string>

#include "engine/render/Renderer.h"
#include "engine/tween/Tweenable.h"

namespace engine {

class SpriteRenderer : public Renderer, public Fadeable {
 public:
  std::string sprite;
  Color color = Color::White();
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool quad = false;
  Placeholder placeholder = Placeholder::Box;
  std::string label;
  Color placeholderColor{0.6f, 0.6f, 0.6f, 1};
  int footprint = 1;

  // The command this renderer gives through `camera` (what Draw appends unless culled).
  DrawSprite Command(const Camera& camera) const;
  // Whether the picture is absent (none set, or no such file under the resources).
  bool missingArt() const;

  void Draw(const Camera& camera, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;
  float FadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float a) override { color.a = a; }
};

// Whether a picture exists under the resources (.svg, .png or .jpg), remembered per path.
bool PictureExists(const std::string& path);
// "box", "block", "token", "disc"; false for anything else.
bool ParsePlaceholder(const std::string& name, Placeholder& out);

}  // namespace engine
