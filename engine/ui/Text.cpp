#include "engine/ui/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;

// Widths of the characters of one line, in font sizes.
template <class F>
void forEachChar(const std::string& s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    if (lead == '\n') {
      f(-1.0f);
    } else {
      // Lead bytes of three- and four-byte characters cover the CJK blocks and the full-width forms.
      f(len >= 3 ? 1.0f : 0.55f);
    }
    i += len;
  }
}

}  // namespace

float Text::PreferredWidth() const {
  float widest = 0, line = 0;
  forEachChar(text, [&](float w) {
    if (w < 0) {
      widest = std::max(widest, line);
      line = 0;
    } else {
      line += w * fontSize;
    }
  });
  return std::max(widest, line);
}

float Text::PreferredHeight(float width) const {
  if (text.empty()) return 0;
  int lines = 1;
  float line = 0;
  forEachChar(text, [&](float w) {
    if (w < 0) {
      ++lines;
      line = 0;
      return;
    }
    const float cw = w * fontSize;
    if (wrap && width > 0 && line > 0 && line + cw > width) {
      ++lines;
      line = 0;
    }
    line += cw;
  });
  return static_cast<float>(lines) * fontSize * kLineHeight;
}

void Text::DrawUi(const UiNode& node, DrawList& out) const {
  if (text.empty()) return;
  const Color c = DrawnColor(node);
  if (c.a <= 0) return;
  DrawText d;
  d.text = text;
  d.rect = node.rect;
  d.fontSize = fontSize * node.scale();
  d.color = c;
  d.outline = outline;
  d.outlineColor = outlineColor;
  d.outlineColor.a *= node.alpha;
  d.halign = halign;
  d.valign = valign;
  d.wrap = wrap;
  out.commands.push_back(std::move(d));
}

void Text::Configure(const nlohmann::json& s) {
  Graphic::Configure(s);
  text = uijson::ReadString(s, "text", text);
  fontSize = uijson::ReadFloat(s, "size", fontSize);
  if (uijson::HasColor(s, "outline")) {
    outline = true;
    outlineColor = uijson::ReadColor(s, "outline", outlineColor);
  }
  Vec2 place;
  if (uijson::ReadPlace(s, "align", place)) {
    halign = uijson::HAlignOf(place);
    valign = uijson::VAlignOf(place);
  }
  wrap = uijson::ReadBool(s, "wrap", wrap);
}

}  // namespace engine
