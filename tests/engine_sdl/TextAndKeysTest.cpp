// Key names, UTF-8 helpers, finding the Chinese font and breaking text into lines.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/backend/sdl/SdlKeys.h"
#include "engine/backend/sdl/SdlText.h"

namespace engine {
namespace {

// Each pair goes through KeyName on its own. Keypad digits and signs are expected in brackets, so
// "[1]" stays distinct from the "1" of the main row, while keypad Enter is plain "enter".
TEST(KeyName, GivesTheLowerCaseNamesTheGameAsksFor) {
  const std::pair<SDL_Keycode, const char*> cases[] = {
      {SDLK_a, "a"},          {SDLK_x, "x"},           {SDLK_1, "1"},
      {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}, {SDLK_BACKSPACE, "backspace"},
      {SDLK_SPACE, "space"},  {SDLK_TAB, "tab"},       {SDLK_DELETE, "delete"},
      {SDLK_LEFT, "left"},    {SDLK_UP, "up"},         {SDLK_F1, "f1"},
      {SDLK_F12, "f12"},      {SDLK_LSHIFT, "left shift"}, {SDLK_RCTRL, "right ctrl"},
      {SDLK_LALT, "left alt"}, {SDLK_PAGEUP, "page up"}, {SDLK_KP_1, "[1]"},
      {SDLK_KP_PLUS, "[+]"},  {SDLK_KP_ENTER, "enter"}, {SDLK_MINUS, "-"},
  };
  for (auto [code, name] : cases) EXPECT_EQ(KeyName(code), name) << SDL_GetKeyName(code);
  EXPECT_EQ(KeyName(SDLK_UNKNOWN), "");
}

TEST(Utf8, DecodesAndTakesTheFirstCharacter) {
  // One byte, then three: E4 B8 AD carries the bits 4, 38 and 2D, which join to 0x4E2D.
  EXPECT_EQ(DecodeUtf8("a中"), (std::vector<std::uint32_t>{0x61, 0x4E2D}));
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8C\xB2"), (std::vector<std::uint32_t>{0x1F332}));
  // FF can't start a sequence, so it alone becomes U+FFFD and decoding resumes at the very next
  // byte.
  EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<std::uint32_t>{0xFFFD, 'z'}));
  // The two leftover bytes give one U+FFFD between them, not one each.
  EXPECT_EQ(DecodeUtf8("\xE4\xB8"), (std::vector<std::uint32_t>{0xFFFD}));  // cut short
  EXPECT_EQ(FirstCharacter("木材"), "木");
  EXPECT_EQ(FirstCharacter("Iron"), "I");
  EXPECT_EQ(FirstCharacter(""), "");
}

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // A KIVA_FONT set on the developer's machine would otherwise steer the search.
    unsetenv("KIVA_FONT");
  }
  void TearDown() override {
    // The variable belongs to the whole process, so a value set by one test would reach the next.
    unsetenv("KIVA_FONT");
    TTF_Quit();
  }
};

TEST_F(Fonts, FindsAFontWithChineseGlyphs) {
  std::string notes;
  auto font = FindCjkFont("", &notes);
  ASSERT_TRUE(font) << "no Chinese font; install fonts-wqy-microhei. Tried:\n" << notes;
  FontSet set(*font);
  TTF_Font* f = set.Get(24);
  ASSERT_NE(f, nullptr);
  // The sample mixes characters with a space and full-width punctuation, so a font with the
  // ideographs alone is not enough.
  EXPECT_TRUE(FontCovers(f, "开始游戏 部落，粮食：木材！"));
  EXPECT_FALSE(FontCovers(f, "\xF4\x8F\xBF\xBD"));  // U+10FFFD: no font has it
}

TEST_F(Fonts, OverridesAreTriedFirstAndUnusableOnesAreSkipped) {
  // The font found by the plain search doubles as the working override, so only `source` can tell
  // the two results apart.
  auto found = FindCjkFont("");
  ASSERT_TRUE(found);
  // A working override wins.
  setenv("KIVA_FONT", found->file.c_str(), 1);
  auto viaEnv = FindCjkFont("");
  ASSERT_TRUE(viaEnv);
  EXPECT_EQ(viaEnv->source, "KIVA_FONT");
  // A broken override is reported and the search goes on.
  const std::string bogus = std::string(KIVA_BINARY_DIR) + "/engine_sdl-not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // search opens the file.
  std::ofstream(bogus) << "not a font";
  setenv("KIVA_FONT", bogus.c_str(), 1);
  std::string notes;
  // Two overrides fail in different ways here: the option names a missing file, the variable an
  // existing one that is no font. Each must leave its own note.
  auto fallback = FindCjkFont("/no/such/font.ttf", &notes);
  ASSERT_TRUE(fallback);
  EXPECT_NE(fallback->source, "KIVA_FONT");
  EXPECT_NE(notes.find("/no/such/font.ttf (option): no such file"), std::string::npos) << notes;
  EXPECT_NE(notes.find(bogus + " (KIVA_FONT): cannot open"), std::string::npos) << notes;
}

class LineBreaking : public Fonts {
 protected:
  void SetUp() override {
    Fonts::SetUp();
    auto choice = FindCjkFont("");
    ASSERT_TRUE(choice);
    fonts = std::make_unique<FontSet>(*choice);
    font = fonts->Get(20);
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override {
    // The fonts have to go before the base class calls TTF_Quit.
    fonts.reset();
    Fonts::TearDown();
  }
  // Width in pixels in the font under test. Limits built from it hold for whichever font the
  // search found.
  int width(const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  }
  std::unique_ptr<FontSet> fonts;
  TTF_Font* font = nullptr;
};

TEST_F(LineBreaking, KeepsExplicitLinesAndNeverExceedsTheWidthWithChinese) {
  // A width of 0 means no wrapping: only the newlines split, and the blank line survives as an
  // empty string.
  EXPECT_EQ(BreakLines(font, "第一行\n\n第三行", 0),
            (std::vector<std::string>{"第一行", "", "第三行"}));
  const std::string text = "部落的人口在每周增长，仓库里的粮食要足够养活所有人和士兵";
  for (int w : {60, 100, 157, 230}) {
    auto lines = BreakLines(font, text, w);
    ASSERT_GT(lines.size(), 1u) << w;
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i];
      // A closing comma may hang one character over; nothing else goes over.
      int limit = w + (lines[i].find("，") != std::string::npos ? width("，") : 0);
      EXPECT_LE(width(lines[i]), limit) << w << " line " << i << ": " << lines[i];
      // Searching backwards from position 0 can only match at the start, so this is a prefix test.
      EXPECT_FALSE(lines[i].rfind("，", 0) == 0) << "line starts with a comma: " << lines[i];
    }
    // The text has no spaces to drop at a break, so the pieces must add up to it exactly, with
    // nothing lost or repeated.
    EXPECT_EQ(joined, text) << w;
  }
}

TEST_F(LineBreaking, LatinWordsStayWholeUnlessLongerThanTheLine) {
  const int w = width("hello world") + 2;
  // The space at the break belongs to neither line.
  EXPECT_EQ(BreakLines(font, "hello world again", w),
            (std::vector<std::string>{"hello world", "again"}));
  // A word wider than the line is cut rather than overflowing.
  auto cut = BreakLines(font, "abcdefghijklmnopqrstuvwxyz", width("abcdefgh"));
  ASSERT_GT(cut.size(), 2u);
  std::string joined;
  for (const auto& l : cut) {
    EXPECT_LE(width(l), width("abcdefgh"));
    joined += l;
  }
  EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(LineBreaking, ClosingPunctuationStaysOnTheLineItCloses) {
  const int w = width("一二三四") + 1;
  // Four characters fill the line with a pixel to spare. The comma is the fifth, yet it hangs
  // there and the next line starts at 五.
  EXPECT_EQ(BreakLines(font, "一二三四，五六", w), (std::vector<std::string>{"一二三四，", "五六"}));
  EXPECT_EQ(BreakLines(font, "一二三四。", w), (std::vector<std::string>{"一二三四。"}));
  // A line holds at least one character, however narrow.
  EXPECT_EQ(BreakLines(font, "木材", 1), (std::vector<std::string>{"木", "材"}));
}

}  // namespace
}  // namespace engine
