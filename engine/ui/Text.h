#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// What a text does when it does not fit its box: nothing (it spills), shrink down to its
// smallest size, end in "…", or shrink first and end in "…" when even the smallest size is
// too wide. Template setting "fit": "shrink", "ellipsis" or "shrink-ellipsis", with "minSize".
enum class TextFit { None, Shrink, Ellipsis, ShrinkThenEllipsis };

// A text as it is drawn in its box.
struct FittedText {
  std::string text;
  float fontSize = 0;
  bool operator==(const FittedText&) const = default;
};

// The width of one line of text at a font size, in the same units as the size.
using TextMeasure = std::function<float(std::string_view text, float fontSize)>;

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
  TextFit fit = TextFit::None;
  float minFontSize = 0;  // the smallest size a shrinking text takes; 0: 60 % of fontSize

  // Layout sizes. Widths come from the installed measure (the window's fonts) when there is
  // one, else from an estimate: CJK characters and symbols one font size wide, others a little
  // over half. Lines are 1.25 font sizes apart.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;

  // The text and size this text is drawn with in a box of w x h at the given scale (box and
  // sizes in the same units), by its fit rule.
  FittedText FittedIn(float w, float h, float scale = 1) const;

  // Fits `text` at `size` into a box of w x h (lines `wrap`ped at w): as it is when it fits;
  // shrunk to the largest size from `minSize` up that fits; or, when that is not allowed or
  // not enough, cut to the longest start that fits with "…" after it (nothing when not even
  // "…" fits).
  static FittedText Fit(std::string_view text, float w, float h, float size, float minSize, TextFit mode,
                        bool wrap);
  // One line's width by the installed measure or the estimate.
  static float MeasureLine(std::string_view text, float fontSize);
  // Lines of `text` at a size wrapped at `width` (greedily, a character at a time).
  static int LineCount(std::string_view text, float fontSize, float width, bool wrap);
  // Installs the measure of the window's fonts (an empty function goes back to the estimate).
  static void SetMeasurer(TextMeasure measure);

  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;

 private:
  struct FitCache {
    std::string text;
    float w = -1, h = -1, size = 0, minSize = 0;
    TextFit mode = TextFit::None;
    bool wrap = false;
    int generation = -1;
    FittedText result;
  };
  mutable FitCache fitCache_;
};

}  // namespace engine
