#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture by resource path ("Art/ui/btn"), tinted; an empty path draws a plain quad of the
// colour. A fill shows part of it (bars, rings, cool-downs). A picture that is missing is drawn
// as a labelled box of the same size, so a control never disappears for want of art.
class Image : public Graphic {
 public:
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
                       // radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  bool preserveAspect = false;  // fit the picture's proportions inside the rectangle

  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;
  // Where the picture lands inside `rect` (smaller than it when the aspect is kept).
  Rect PictureRect(const Rect& rect) const;

  // The size of a picture in pixels, when known. The default reads the SVG or PNG file's header;
  // a backend may install its own.
  using SizeSource = std::function<std::optional<Vec2>(const std::string& sprite)>;
  static void SetSpriteSizeSource(SizeSource source);
  static std::optional<Vec2> SpriteSize(const std::string& sprite);
};

}  // namespace engine
