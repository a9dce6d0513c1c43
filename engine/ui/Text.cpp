#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kSlack = 0.01f;  // rounding room when comparing widths
constexpr std::string_view kEllipsis = "…";

size_t charLength(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
}

// Byte offsets of each character's start, plus the end.
std::vector<size_t> charStarts(std::string_view s) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); i += std::min(charLength(static_cast<unsigned char>(s[i])), s.size() - i))
    starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

// Widths of the characters of one line, in font sizes.
template <class F>
void forEachChar(std::string_view s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t len = charLength(lead);
    if (lead == '\n') {
      f(-1.0f);
    } else {
      // Lead bytes of three- and four-byte characters cover the CJK blocks and the full-width forms.
      f(len >= 3 ? 1.0f : 0.55f);
    }
    i += len;
  }
}

float estimateLine(std::string_view s, float size) {
  float w = 0;
  forEachChar(s, [&](float c) {
    if (c > 0) w += c * size;
  });
  return w;
}

TextMeasure& measurer() {
  static TextMeasure m;
  return m;
}

int& measurerGeneration() {
  static int g = 0;
  return g;
}

// Whether the text fits at a size.
bool fits(std::string_view text, float w, float h, float size, bool wrap) {
  if (!wrap) return Text::MeasureLine(text, size) <= w + kSlack;
  return static_cast<float>(Text::LineCount(text, size, w, true)) * size * kLineHeight <= h + kSlack;
}

// The first n characters with "…" after them, spaces before the "…" dropped.
std::string cutWithEllipsis(std::string_view text, const std::vector<size_t>& starts, size_t n) {
  std::string s(text.substr(0, starts[n]));
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
  // A joiner or variation selector left at the end would join or change the "…".
  while (s.size() >= 3) {
    const std::string_view tail = std::string_view(s).substr(s.size() - 3);
    if (tail == "\u200D" || tail == "\uFE0F" || tail == "\uFE0E") s.resize(s.size() - 3);
    else break;
  }
  s += kEllipsis;
  return s;
}

}  // namespace

void Text::SetMeasurer(TextMeasure measure) {
  measurer() = std::move(measure);
  ++measurerGeneration();
}

float Text::MeasureLine(std::string_view s, float size) {
  if (const TextMeasure& m = measurer()) return m(s, size);
  return estimateLine(s, size);
}

int Text::LineCount(std::string_view s, float size, float width, bool wrap) {
  if (s.empty()) return 0;
  int lines = 1;
  if (!measurer()) {
    float line = 0;
    forEachChar(s, [&](float w) {
      if (w < 0) {
        ++lines;
        line = 0;
        return;
      }
      const float cw = w * size;
      if (wrap && width > 0 && line > 0 && line + cw > width) {
        ++lines;
        line = 0;
      }
      line += cw;
    });
    return lines;
  }
  // With real fonts: widths of the line so far, a character at a time.
  const std::vector<size_t> starts = charStarts(s);
  size_t lineStart = 0;
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    if (s[starts[i]] == '\n') {
      ++lines;
      lineStart = starts[i + 1];
      continue;
    }
    if (!wrap || width <= 0 || starts[i] == lineStart) continue;
    if (MeasureLine(s.substr(lineStart, starts[i + 1] - lineStart), size) > width + kSlack) {
      ++lines;
      lineStart = starts[i];
    }
  }
  return lines;
}

FittedText Text::Fit(std::string_view text, float w, float h, float size, float minSize, TextFit mode, bool wrap) {
  FittedText out{std::string(text), size};
  if (mode == TextFit::None || text.empty() || fits(text, w, h, size, wrap)) return out;
  const float smallest = std::clamp(minSize > 0 ? minSize : size * 0.6f, 1.0f, size);
  if (mode == TextFit::Shrink || mode == TextFit::ShrinkThenEllipsis) {
    // A line's width grows with its size: start from the size that would fit if it grew in
    // proportion, then step down until it fits (real fonts round their sizes).
    float s = size;
    if (!wrap) {
      const float full = MeasureLine(text, size);
      if (full > 0) s = std::clamp(size * w / full, smallest, size);
      for (int step = 0; step < 64 && s > smallest && !fits(text, w, h, s, false); ++step)
        s = std::max(smallest, s - 0.5f);
    } else {
      // Wrapped lines do not grow in proportion: search the largest size that fits.
      float lo = smallest, hi = size;
      if (fits(text, w, h, lo, true)) {
        for (int step = 0; step < 12 && hi - lo > 0.25f; ++step) {
          const float mid = (lo + hi) / 2;
          (fits(text, w, h, mid, true) ? lo : hi) = mid;
        }
      }
      s = lo;
    }
    out.fontSize = s;
    if (fits(text, w, h, s, wrap) || mode == TextFit::Shrink) return out;
  }
  // Ends in "…": the longest start that fits with it (the fit only grows with more characters).
  const std::vector<size_t> starts = charStarts(text);
  size_t lo = 0, hi = starts.size() - 1;  // lo characters fit (unless lo == 0), hi do not
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    (fits(cutWithEllipsis(text, starts, mid), w, h, out.fontSize, wrap) ? lo : hi) = mid;
  }
  std::string cut = cutWithEllipsis(text, starts, lo);
  if (lo == 0 && !fits(cut, w, h, out.fontSize, wrap)) cut.clear();
  out.text = std::move(cut);
  return out;
}

FittedText Text::FittedIn(float w, float h, float scale) const {
  const float size = fontSize * scale;
  const float smallest = (minFontSize > 0 ? minFontSize : fontSize * 0.6f) * scale;
  if (fit == TextFit::None) return {text, size};
  FitCache& c = fitCache_;
  if (c.text != text || c.w != w || c.h != h || c.size != size || c.minSize != smallest || c.mode != fit ||
      c.wrap != wrap || c.generation != measurerGeneration()) {
    c = {text, w, h, size, smallest, fit, wrap, measurerGeneration(), Fit(text, w, h, size, smallest, fit, wrap)};
  }
  return c.result;
}

float Text::PreferredWidth() const {
  float widest = 0;
  size_t start = 0;
  const std::string_view s = text;
  while (true) {
    const size_t nl = s.find('\n', start);
    widest = std::max(widest, MeasureLine(s.substr(start, nl == s.npos ? s.npos : nl - start), fontSize));
    if (nl == s.npos) break;
    start = nl + 1;
  }
  return widest;
}

float Text::PreferredHeight(float width) const {
  return static_cast<float>(LineCount(text, fontSize, width, wrap)) * fontSize * kLineHeight;
}

void Text::DrawUi(const UiNode& node, DrawList& out) const {
  if (text.empty()) return;
  const Color c = DrawnColor(node);
  if (c.a <= 0) return;
  DrawText d;
  if (fit != TextFit::None) {
    FittedText f = FittedIn(node.rect.w, node.rect.h, node.scale());
    if (f.text.empty()) return;
    d.text = std::move(f.text);
    d.fontSize = f.fontSize;
  } else {
    d.text = text;
    d.fontSize = fontSize * node.scale();
  }
  d.rect = node.rect;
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
  const std::string mode = uijson::ReadString(s, "fit", "");
  if (mode == "shrink") fit = TextFit::Shrink;
  else if (mode == "ellipsis") fit = TextFit::Ellipsis;
  else if (mode == "shrink-ellipsis") fit = TextFit::ShrinkThenEllipsis;
  else if (mode == "none") fit = TextFit::None;
  minFontSize = uijson::ReadFloat(s, "minSize", minFontSize);
}

}  // namespace engine
