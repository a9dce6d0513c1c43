// Texts that fit their boxes: as they are, shrunk down to their smallest size, or ending in "…";
// measured headless by the estimate (CJK and symbols one font size wide, others 0.55).
#include <gtest/gtest.h>

#include <variant>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/EngineSetup.h"

namespace engine {
namespace {

TEST(TextFit, HeadlessWidthsAreTheEstimate) {
  EXPECT_FLOAT_EQ(Text::MeasureLine("abc", 20), 33);
  EXPECT_FLOAT_EQ(Text::MeasureLine("中文", 20), 40);
  EXPECT_FLOAT_EQ(Text::MeasureLine("青😀石", 20), 60) << "an emoji is one font size wide";
  EXPECT_FLOAT_EQ(Text::MeasureLine("(石)", 10), 21);
}

TEST(TextFit, OneLineFitsShrinksOrEndsInAnEllipsis) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    TextFit mode;
    const char* want;
    float wantSize;
  } cases[] = {
      {"ASCII fits as is", "abc", 100, TextFit::ShrinkThenEllipsis, "abc", 20},
      {"CJK fits as is", "中文字", 60, TextFit::ShrinkThenEllipsis, "中文字", 20},
      {"no fit rule spills", "中文字体显示", 100, TextFit::None, "中文字体显示", 20},
      {"CJK shrinks", "中文字体显示", 100, TextFit::ShrinkThenEllipsis, "中文字体显示", 100.0f / 6},
      {"mixed shrinks", "第一章：河谷争雄(青石)", 200, TextFit::Shrink, "第一章：河谷争雄(青石)", 20 * 200.0f / 222},
      {"CJK too long even at the smallest size", "中文字体显示中文字体显示", 100, TextFit::ShrinkThenEllipsis,
       "中文字体显示中…", 12},
      {"ASCII too long even at the smallest size", "abcdefghijklmnopqrst", 100, TextFit::ShrinkThenEllipsis,
       "abcdefghijklm…", 12},
      {"emoji in a cut name", "青😀石青😀石青😀石青😀石", 100, TextFit::ShrinkThenEllipsis, "青😀石青😀石青…", 12},
      {"shrink only stops at the smallest size", "中文字体显示中文字体显示", 100, TextFit::Shrink,
       "中文字体显示中文字体显示", 12},
      {"ellipsis only keeps the size", "中文字体显示", 100, TextFit::Ellipsis, "中文字体…", 20},
      {"no space before the ellipsis", "abc defgh", 64, TextFit::Ellipsis, "abc…", 20},
      {"not even the ellipsis fits", "中文字体", 5, TextFit::Ellipsis, "", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FittedText f = Text::Fit(c.text, c.width, 40, 20, 12, c.mode, false);
    EXPECT_EQ(f.text, c.want);
    EXPECT_NEAR(f.fontSize, c.wantSize, 0.01f);
    if (c.mode != TextFit::None && c.mode != TextFit::Shrink) {
      EXPECT_LE(Text::MeasureLine(f.text, f.fontSize), c.width + 0.01f) << "inside its box";
    }
  }
}

TEST(TextFit, WrappedTextShrinksUntilItsLinesFitTheHeight) {
  // Twelve characters at 20 in a 100 x 50 box take three lines (75 high); two lines of six fit
  // at 100/6.
  const FittedText f = Text::Fit("中文字体显示中文字体显示", 100, 50, 20, 10, TextFit::Shrink, true);
  EXPECT_LE(f.fontSize, 100.0f / 6 + 0.01f);
  EXPECT_GT(f.fontSize, 100.0f / 6 - 0.3f);
  EXPECT_EQ(Text::LineCount(f.text, f.fontSize, 100, true), 2);
  // At the smallest size it would still take too many lines: cut with "…" on the last.
  const FittedText cut = Text::Fit("中文字体显示中文字体显示中文字体显示中文字体显示", 100, 30, 20, 12,
                                   TextFit::ShrinkThenEllipsis, true);
  EXPECT_FLOAT_EQ(cut.fontSize, 12);
  EXPECT_EQ(cut.text, "中文字体显示中文字体显示中文字…") << "two lines of eight at 12";
  EXPECT_LE(Text::LineCount(cut.text, 12, 100, true), 2);
}

TEST(TextFit, TemplatesChooseTheRule) {
  Text t;
  t.Configure(nlohmann::json::parse(R"({"text": "x", "size": 26, "fit": "shrink-ellipsis", "minSize": 18})"));
  EXPECT_EQ(t.fit, TextFit::ShrinkThenEllipsis);
  EXPECT_FLOAT_EQ(t.minFontSize, 18);
  t.Configure(nlohmann::json::parse(R"({"fit": "ellipsis"})"));
  EXPECT_EQ(t.fit, TextFit::Ellipsis);
  t.Configure(nlohmann::json::parse(R"({"fit": "shrink"})"));
  EXPECT_EQ(t.fit, TextFit::Shrink);
  Text plain;
  EXPECT_EQ(plain.fit, TextFit::None);
  // Without a smallest size a text goes down to 60 % of its size.
  plain.fit = TextFit::Shrink;
  plain.fontSize = 20;
  plain.text = "中文字体显示中文字体显示";
  plain.wrap = false;
  EXPECT_FLOAT_EQ(plain.FittedIn(100, 40).fontSize, 12);
  // Wrapped, two lines of six fit the same box's height at 16.
  plain.wrap = true;
  EXPECT_NEAR(plain.FittedIn(100, 40).fontSize, 16, 0.3f);
}

TEST(TextFit, AMeasureOfTheWindowsFontsReplacesTheEstimate) {
  // A font twice as wide as the estimate: the same box takes half the text.
  Text::SetMeasurer([](std::string_view s, float size) { return 2 * static_cast<float>(s.size()) * size; });
  EXPECT_FLOAT_EQ(Text::MeasureLine("ab", 10), 40);
  const FittedText f = Text::Fit("abcdefgh", 100, 40, 10, 10, TextFit::Ellipsis, false);
  Text::SetMeasurer(nullptr);
  // "…" is three bytes here: 20 per byte leaves two letters.
  EXPECT_EQ(f.text, "ab…");
  EXPECT_FLOAT_EQ(Text::MeasureLine("ab", 10), 11) << "back to the estimate";
}

class TextFitDraw : public UiFixture {};

TEST_F(TextFitDraw, ADrawnTextKeepsItsWordsButDrawsTheFittedLine) {
  auto* canvas = ScreenCanvas("c");
  auto* row = Box("row", canvas, {10, 10, 200, 40});
  auto* t = row->AddComponent<Text>();
  t->text = "第一章：河谷争雄(很长很长的部落名字)";
  t->fontSize = 26;
  t->minFontSize = 18;
  t->wrap = false;
  t->fit = TextFit::ShrinkThenEllipsis;
  DrawList frame;
  CollectUiDraw(frame);
  ASSERT_EQ(frame.commands.size(), 1u);
  const auto& d = std::get<DrawText>(frame.commands[0]);
  EXPECT_FLOAT_EQ(d.fontSize, 18);
  EXPECT_EQ(d.text.substr(d.text.size() - 3), "…");
  EXPECT_LE(Text::MeasureLine(d.text, d.fontSize), 200.01f);
  EXPECT_FALSE(d.wrap);
  EXPECT_EQ(t->text, "第一章：河谷争雄(很长很长的部落名字)") << "the text itself is unchanged";
}

}  // namespace
}  // namespace engine
