// The chain of fonts behind the Chinese font: emoji, rare Han characters and Arabic are each
// served by a font that has them, drawn with ink where each character stands, and measured
// with the same fonts; texts that fit themselves to their boxes measure with the window's fonts.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr std::uint32_t kGrin = 0x1F600;     // 😀
constexpr std::uint32_t kRocket = 0x1F680;   // 🚀, only in the symbol font
constexpr std::uint32_t kExtB = 0x20BB7;     // 𠮷, of the second plane
constexpr std::uint32_t kBeh = 0x0628;       // ب
constexpr std::uint32_t kNoGlyph = 0x10FFFD; // in no font

std::string Utf8(std::uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

class Chain : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    unsetenv("KIVA_FONT");
    std::string tried;
    std::vector<std::string> missing;
    faces = FindFontChain("", &tried, &missing);
    ASSERT_FALSE(faces.empty()) << "no Chinese font; install fonts-wqy-microhei. Tried:\n" << tried;
    for (const std::string& m : missing) ADD_FAILURE() << m << " (install fonts-noto-cjk, fonts-dejavu-core, fonts-symbola)";
    chain = std::make_unique<FontChain>(faces);
  }
  void TearDown() override {
    chain.reset();
    TTF_Quit();
  }
  std::string FileFor(std::uint32_t c) {
    bool provided = false;
    const size_t face = chain->FaceFor(c, &provided);
    return provided ? chain->face(face).file : std::string("<none>");
  }
  std::vector<FontChoice> faces;
  std::unique_ptr<FontChain> chain;
};

TEST_F(Chain, EveryCharacterAPlayerTypesHasAFontWithItsGlyph) {
  EXPECT_EQ(chain->FaceFor(0x4E2D), 0u) << "Chinese stays with the Chinese font";
  EXPECT_EQ(chain->FaceFor('a'), 0u);
  for (std::uint32_t c : {kGrin, kRocket, kExtB, 0x2000Bu, kBeh}) {
    SCOPED_TRACE(Utf8(c));
    bool provided = false;
    const size_t face = chain->FaceFor(c, &provided);
    ASSERT_TRUE(provided);
    TTF_Font* f = chain->Get(face, 24);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, c));
  }
  // Each kind is served by the font meant for it, not by the first font's missing-glyph box.
  EXPECT_NE(FileFor(kExtB).find("NotoSansCJK"), std::string::npos) << FileFor(kExtB);
  EXPECT_NE(FileFor(kRocket).find("Symbola"), std::string::npos) << FileFor(kRocket);
  EXPECT_NE(FileFor(kBeh).find("DejaVu"), std::string::npos) << FileFor(kBeh);
  EXPECT_EQ(FileFor(kNoGlyph), "<none>");
  EXPECT_EQ(chain->FaceFor(kNoGlyph), 0u) << "a character no font has falls back to the first font";
}

TEST_F(Chain, FindsEachFontOnceAndSaysWhichAreMissing) {
  for (size_t i = 0; i < faces.size(); ++i)
    for (size_t k = i + 1; k < faces.size(); ++k)
      EXPECT_FALSE(faces[i].file == faces[k].file && faces[i].index == faces[k].index) << faces[i].file;
  EXPECT_EQ(faces.size(), 1 + BackupFonts().size());
}

TEST_F(Chain, RunsGroupCharactersOfOneFontAndDropInvisibleJoiners) {
  const auto runs = chain->Runs("青石" + Utf8(kGrin) + Utf8(0xFE0F) + "山" + Utf8(kExtB));
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "青石");
  EXPECT_EQ(runs[0].face, 0u);
  EXPECT_NE(runs[1].face, 0u);
  EXPECT_EQ(runs[2].text, "山");
  EXPECT_EQ(runs[3].text, Utf8(kExtB));
  // The variation selector went with the emoji's run or was left out; it never starts a run.
  for (const auto& r : runs) EXPECT_NE(r.text.rfind(Utf8(0xFE0F), 0), 0u);
}

TEST_F(Chain, MeasuringAndBreakingUseEveryFont) {
  const std::string mixed = "部落" + Utf8(kRocket) + Utf8(kBeh);
  int sum = 0;
  for (const auto& r : chain->Runs(mixed)) {
    int w = 0, h = 0;
    TTF_SizeUTF8(chain->Get(r.face, 30), r.text.c_str(), &w, &h);
    sum += w;
  }
  EXPECT_EQ(chain->Width(mixed, 30), sum);
  EXPECT_GT(chain->Width(Utf8(kRocket), 30), 10) << "the emoji is measured by the font that draws it";
  // Breaking a line of four emoji at the width of two gives two lines of two.
  const std::string four = Utf8(kRocket) + Utf8(kRocket) + Utf8(kRocket) + Utf8(kRocket);
  const int two = chain->Width(Utf8(kRocket) + Utf8(kRocket), 30);
  EXPECT_EQ(BreakLines(*chain, 30, four, two + 1),
            (std::vector<std::string>{Utf8(kRocket) + Utf8(kRocket), Utf8(kRocket) + Utf8(kRocket)}));
  EXPECT_EQ(chain->Fit(four, 30, two + 1), 2u);
  EXPECT_EQ(chain->Fit(four, 30, 100000), 4u);
}

// Draws text through the painter on a software canvas and looks at the pixels.
class ChainPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = std::make_unique<kivatest::Canvas>();
    painter = std::make_unique<SdlPainter>(canvas->renderer);
    ASSERT_TRUE(painter->fonts().ok());
  }
  void TearDown() override {
    Text::SetMeasurer(nullptr);
    painter.reset();
    canvas.reset();
  }
  // Draws one line left-aligned at (20, 400) and returns how many pixels are lit in each
  // character's own column span.
  std::vector<int> InkPerCharacter(const std::vector<std::uint32_t>& chars, float size) {
    canvas->Clear(0, 0, 0);
    std::string s;
    for (std::uint32_t c : chars) s += Utf8(c);
    DrawText t;
    t.text = s;
    t.rect = {20, 400, 500, 100};
    t.fontSize = size;
    t.color = Color::White();
    t.halign = HAlign::Left;
    t.wrap = false;
    DrawList list;
    list.commands.push_back(t);
    painter->Draw(list, canvas->box);
    SDL_RenderFlush(canvas->renderer);
    std::vector<int> ink;
    std::string prefix;
    const int px = static_cast<int>(size * canvas->box.scale);
    const Vec2 tl = canvas->box.ToPixel({20, 500});
    for (std::uint32_t c : chars) {
      const int x0 = painter->fonts().Width(prefix, px);
      prefix += Utf8(c);
      const int x1 = painter->fonts().Width(prefix, px);
      SDL_Rect area{static_cast<int>(tl.x) + x0, static_cast<int>(tl.y), std::max(x1 - x0, 1),
                    static_cast<int>(100 * canvas->box.scale)};
      ink.push_back(kivatest::CountPixels(canvas->surface, area, [](kivatest::Rgba p) { return p.r > 100; }));
    }
    return ink;
  }
  // The pixels lit by one character drawn alone, as a bitmap.
  std::vector<bool> Bitmap(std::uint32_t c) {
    canvas->Clear(0, 0, 0);
    DrawText t;
    t.text = Utf8(c);
    t.rect = {200, 400, 100, 100};
    t.fontSize = 64;
    t.color = Color::White();
    DrawList list;
    list.commands.push_back(t);
    painter->Draw(list, canvas->box);
    SDL_RenderFlush(canvas->renderer);
    std::vector<bool> bits;
    const Vec2 tl = canvas->box.ToPixel({200, 500});
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        bits.push_back(kivatest::PixelOf(canvas->surface, static_cast<int>(tl.x) + x, static_cast<int>(tl.y) + y).r > 100);
    return bits;
  }
  std::unique_ptr<kivatest::Canvas> canvas;
  std::unique_ptr<SdlPainter> painter;
};

TEST_F(ChainPainting, AStringOfEveryScriptHasInkForEachGlyph) {
  const std::vector<std::uint32_t> chars = {0x9752, kGrin, 0x77F3, kExtB, kBeh, kRocket};  // 青😀石𠮷ب🚀
  const std::vector<int> ink = InkPerCharacter(chars, 40);
  ASSERT_EQ(ink.size(), chars.size());
  for (size_t i = 0; i < chars.size(); ++i) EXPECT_GT(ink[i], 40) << Utf8(chars[i]);
}

TEST_F(ChainPainting, NoCharacterOfTheChainDrawsTheMissingGlyphBox) {
  const std::vector<bool> box = Bitmap(kNoGlyph);
  for (std::uint32_t c : {kGrin, kRocket, kExtB, kBeh}) {
    const std::vector<bool> bits = Bitmap(c);
    EXPECT_GT(std::count(bits.begin(), bits.end(), true), 40) << Utf8(c);
    EXPECT_NE(bits, box) << Utf8(c) << " looks like the missing-glyph box";
  }
}

TEST_F(ChainPainting, AFittedTextMeasuresWithTheFontsItIsDrawnWith) {
  Text::SetMeasurer([p = painter.get()](std::string_view s, float size) { return p->MeasureLine(s, size); });
  const std::string name = "第一章：河谷争雄(青" + Utf8(kGrin) + "石)";
  const float width = Text::MeasureLine(name, 26);
  EXPECT_NEAR(width, static_cast<float>(painter->fonts().Width(name, 26)) / canvas->box.scale, 0.01f);
  // In a box 80 % as wide the text shrinks to fit, and its drawn width stays inside the box.
  const FittedText f = Text::Fit(name, width * 0.8f, 42, 26, 18, TextFit::ShrinkThenEllipsis, false);
  EXPECT_EQ(f.text, name);
  EXPECT_LT(f.fontSize, 26.0f);
  EXPECT_LE(Text::MeasureLine(f.text, f.fontSize), width * 0.8f + 0.01f);
  // In a box half as wide it ends in "…" at the smallest size, still inside the box.
  const FittedText cut = Text::Fit(name, width * 0.5f, 42, 26, 18, TextFit::ShrinkThenEllipsis, false);
  EXPECT_FLOAT_EQ(cut.fontSize, 18.0f);
  EXPECT_EQ(cut.text.substr(cut.text.size() - 3), "…");
  EXPECT_LE(Text::MeasureLine(cut.text, 18), width * 0.5f + 0.01f);
}

}  // namespace
}  // namespace engine
