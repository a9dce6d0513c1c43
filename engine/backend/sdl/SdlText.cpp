/*
 * Finds fonts by testing their glyphs, breaks text into lines, and renders blocks of it into
 * cached textures. FindFontChain yields the faces; FontChain opens each through a FontSet and
 * splits text into runs of one face. On a miss TextCache::Get calls Render, which wraps and draws
 * to a surface, then store, which puts that on a shared page or in a texture of its own.
 * BeginFrame must come before a frame's Get calls, because frame numbers decide which page may be
 * cleared. generation_ rises when a page or the whole cache is dropped, which makes blocks handed
 * out earlier stale.
 */
#include "engine/backend/sdl/SdlText.h"

#include "engine/backend/sdl/PictureAtlas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Characters every screen of the game uses; a font without them is no use to us.
constexpr std::string_view kProbe = "中文开始游戏部落建筑";

// U+3000 is the full-width space of Chinese text. Line breaks are left out on purpose: callers
// test for them separately.
bool isSpace(std::uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Takes in ASCII digits and punctuation too, so "v1.2" is kept in one piece when a line is broken.
bool isLatinWordChar(std::uint32_t c) { return c > ' ' && c < 0x80; }

// Punctuation that belongs at the end of the line before it.
bool isClosingPunct(std::uint32_t c) {
  switch (c) {
    case 0xFF0C: case 0x3002: case 0xFF01: case 0xFF1F: case 0xFF1B: case 0xFF1A:  // ，。！？；：
    case 0x3001: case 0xFF09: case 0x300B: case 0x300D: case 0x300F: case 0x201D:  // 、）》」』”
    case 0x2019: case 0x3011: case 0x2026:                                        // ’】…
    case ',': case '.': case '!': case '?': case ';': case ':': case ')':
      return true;
    default:
      return false;
  }
}

// Length by the lead byte's high bits: 0xE4 >> 4 is 0xE, so 3 bytes. A stray continuation byte or
// invalid lead counts as 1, so a scan always moves on.
size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Byte offsets of each code point's start, plus the end.
std::vector<size_t> charStarts(std::string_view s) {
  // "a中" takes 1 + 3 bytes and gives {0, 1, 4}. The extra end offset lets character i be cut as
  // starts[i] to starts[i + 1], and makes the character count size() - 1. A sequence cut short by
  // the end of the text is clamped to it.
  std::vector<size_t> starts;
  size_t i = 0;
  while (i < s.size()) {
    starts.push_back(i);
    i += std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
  }
  starts.push_back(s.size());
  return starts;
}

std::optional<FontChoice> tryFont(const std::string& file, long index, const char* source,
                                  std::string* tried) {
  std::error_code ec;
  // An option that was not given is passed over without a line in the notes.
  if (file.empty()) return std::nullopt;
  auto note = [&](const std::string& why) {
    if (tried) *tried += file + " (" + source + "): " + why + "\n";
  };
  if (!std::filesystem::is_regular_file(file, ec)) {
    note("no such file");
    return std::nullopt;
  }
  // Opened at an arbitrary small size just to look at its glyphs and closed again; FontSet opens
  // the file anew at the sizes drawn.
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, index);
  if (!font) {
    note(std::string("cannot open: ") + TTF_GetError());
    return std::nullopt;
  }
  bool covers = FontCovers(font, kProbe);
  TTF_CloseFont(font);
  if (!covers) {
    note("has no Chinese glyphs");
    return std::nullopt;
  }
  return FontChoice{file, index, source};
}

#if defined(__unix__) || defined(__APPLE__)
// Asks fontconfig's command line for the file of the best match of a pattern.
std::optional<std::pair<std::string, long>> fcMatch(const std::string& pattern) {
  // The format prints the file and the face index on a line each. The pattern goes between single
  // quotes as it is, so it must not hold a quote itself; callers pass fixed names or a hexadecimal
  // charset. fontconfig answers with its nearest match even when nothing really fits, which is why
  // callers test the result's glyphs.
  std::string cmd = "fc-match -f '%{file}\\n%{index}\\n' '" + pattern + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  size_t nl = out.find('\n');
  // No newline or an empty first line means the command is not installed or found nothing.
  if (nl == std::string::npos || nl == 0) return std::nullopt;
  std::string file = out.substr(0, nl);
  long index = std::strtol(out.c_str() + nl + 1, nullptr, 10);
  return std::make_pair(file, index);
}
#else
std::optional<std::pair<std::string, long>> fcMatch(const std::string&) { return std::nullopt; }
#endif

}  // namespace

namespace {

// Calls `f` with each code point of the text; malformed bytes give U+FFFD.
template <class F>
void forEachCodePoint(std::string_view s, F&& f) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char lead = static_cast<unsigned char>(s[i]);
    size_t len = utf8Length(lead);
    // A sequence cut off by the end of the text gives a single U+FFFD for all the bytes left.
    if (i + len > s.size()) {
      f(0xFFFDu);
      break;
    }
    // The mask keeps the lead's payload bits, and each further byte adds six. For E4 B8 AD: 0xE4 &
    // 0x0F = 4, then 0x138, then 0x4E2D, which is 中.
    std::uint32_t c = len == 1 ? lead : (lead & (0x7F >> len));
    bool bad = len == 1 && lead >= 0x80;
    for (size_t k = 1; k < len; ++k) {
      unsigned char b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) bad = true;
      c = (c << 6) | (b & 0x3F);
    }
    f(bad ? 0xFFFDu : c);
    // After a bad sequence only its lead is skipped, so a valid character starting inside the
    // expected length is still found.
    i += bad ? 1 : len;
  }
}

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<std::uint32_t> out;
  forEachCodePoint(s, [&](std::uint32_t c) { out.push_back(c); });
  return out;
}

// Counts code points, not bytes, and not what a reader sees as one character: a letter and a
// combining mark count as 2.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  forEachCodePoint(s, [&](std::uint32_t) { ++n; });
  return n;
}

std::string FirstCharacter(std::string_view s) { return std::string(FirstCharacterView(s)); }

// The view points into `s` and is good only as long as those bytes are; FirstCharacter gives a
// copy instead.
std::string_view FirstCharacterView(std::string_view s) {
  if (s.empty()) return {};
  return s.substr(0, std::min(utf8Length(static_cast<unsigned char>(s[0])), s.size()));
}

// Spaces and breaks are not asked for, since they need no visible glyph. One missing character
// fails the font; a text with nothing to check passes with any open font.
bool FontCovers(TTF_Font* font, std::string_view utf8) {
  if (!font) return false;
  for (std::uint32_t c : DecodeUtf8(utf8)) {
    if (c == '\n' || c == '\r' || isSpace(c)) continue;
    if (!TTF_GlyphIsProvided32(font, c)) return false;
  }
  return true;
}

// The first candidate that passes wins, from the most explicit wish to the least: the option, the
// environment, fontconfig, then fixed paths. A wish that fails is noted in `tried` and the search
// goes on.
std::optional<FontChoice> FindCjkFont(const std::string& preferred, std::string* tried) {
  if (auto f = tryFont(preferred, 0, "option", tried)) return f;
  if (const char* env = std::getenv("KIVA_FONT"); env && *env)
    if (auto f = tryFont(env, 0, "KIVA_FONT", tried)) return f;
  for (const char* pattern : {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn"}) {
    if (auto m = fcMatch(pattern))
      if (auto f = tryFont(m->first, m->second, "fontconfig", tried)) return f;
  }
  for (const char* path : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                           "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/truetype/arphic/uming.ttc"}) {
    if (auto f = tryFont(path, 0, "known path", tried)) return f;
  }
  return std::nullopt;
}

// Characters with no shape of their own, such as U+200B (zero width space) and U+FE0F (emoji
// variation selector). FontChain::split leaves them out where the current face lacks them, as they
// would otherwise show as boxes.
bool IsDefaultIgnorable(std::uint32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x180B && c <= 0x180F) ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The order here becomes the order of the chain, and FaceFor takes the first face that has a
// character, so an earlier entry wins where two fonts share one. Each probe stands for its group:
// a font without it is not taken for that group.
const std::vector<BackupFont>& BackupFonts() {
  static const std::vector<BackupFont> fonts = {
      {"rare Han characters",
       {"Noto Sans CJK SC", "Noto Serif CJK SC"},
       {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2}},
       0x20BB7},  // 𠮷, of the second plane
      {"Arabic and other scripts",
       {"DejaVu Sans"},
       {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}},
       0x0628},  // ب
      {"symbols and emoji",
       {"Symbola"},
       {{"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", 0},
        {"/usr/share/fonts/truetype/ancient-scripts/Symbola.ttf", 0},
        {"/usr/share/fonts/truetype/symbola/Symbola.ttf", 0}},
       0x1F680},  // 🚀
  };
  return fonts;
}

namespace {

// A candidate backup font: it opens and has its probe character.
std::optional<FontChoice> tryBackup(const std::string& file, long index, const char* source,
                                    std::uint32_t probe) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, index);
  if (!font) return std::nullopt;
  const bool has = TTF_GlyphIsProvided32(font, probe) != 0;
  TTF_CloseFont(font);
  if (!has) return std::nullopt;
  return FontChoice{file, index, source};
}

char hexDigit(unsigned v) { return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10); }

// Lower case without leading zeros: 0x1F680 gives "1f680". The loop runs at least once, so 0 gives
// "0" rather than an empty string.
std::string hex(std::uint32_t c) {
  std::string s;
  do {
    s.insert(s.begin(), hexDigit(c & 0xF));
    c >>= 4;
  } while (c);
  return s;
}

}  // namespace

std::vector<FontChoice> FindFontChain(const std::string& preferred, std::string* tried,
                                      std::vector<std::string>* missing) {
  std::vector<FontChoice> chain;
  auto first = FindCjkFont(preferred, tried);
  // Without a main Chinese font the chain stays empty and backups are not looked for; face 0 is
  // taken to be that font everywhere else.
  if (!first) return chain;
  chain.push_back(*first);
  // One file can serve several groups. Adding the same face twice would only cost open fonts, as
  // the second could never supply a character the first lacks.
  auto known = [&](const FontChoice& f) {
    for (const FontChoice& c : chain)
      if (c.file == f.file && c.index == f.index) return true;
    return false;
  };
  for (const BackupFont& b : BackupFonts()) {
    std::optional<FontChoice> found;
    for (const char* family : b.families) {
      if (auto m = fcMatch(family)) found = tryBackup(m->first, m->second, "fontconfig", b.probe);
      if (found) break;
    }
    for (size_t i = 0; !found && i < b.paths.size(); ++i)
      found = tryBackup(b.paths[i].first, b.paths[i].second, "known path", b.probe);
    // Last resort: any installed font that fontconfig lists with the probe character.
    if (!found)
      if (auto m = fcMatch(":charset=" + hex(b.probe)))
        found = tryBackup(m->first, m->second, "fontconfig", b.probe);
    if (!found) {
      if (missing) missing->push_back("no font for " + std::string(b.what) + " found; such characters draw as boxes");
      continue;
    }
    if (!known(*found)) chain.push_back(*found);
  }
  return chain;
}

FontChain::FontChain(const std::vector<FontChoice>& faces) {
  for (const FontChoice& f : faces) faces_.push_back(std::make_unique<FontSet>(f));
}

// The empty choice is static so that the returned reference stays valid when there are no faces.
const FontChoice& FontChain::choice() const {
  static const FontChoice none;
  return faces_.empty() ? none : faces_[0]->choice();
}

TTF_Font* FontChain::Get(size_t face, int pixelSize) {
  return face < faces_.size() ? faces_[face]->Get(pixelSize) : nullptr;
}

// The answer is remembered in one byte: the low seven bits are the face, 0x80 means no face has
// the character. Found in face 2 gives 2; found nowhere gives 0x80, which reads as face 0 with
// `provided` false, so the main font draws its missing-glyph box. The loop stops short of 0x7F
// faces to keep the index clear of the flag.
size_t FontChain::FaceFor(std::uint32_t c, bool* provided) {
  auto it = faceOf_.find(c);
  if (it == faceOf_.end()) {
    std::uint8_t v = 0x80;
    for (size_t i = 0; i < faces_.size() && i < 0x7F; ++i) {
      TTF_Font* f = faces_[i]->Get(16);
      if (f && TTF_GlyphIsProvided32(f, c)) {
        v = static_cast<std::uint8_t>(i);
        break;
      }
    }
    // Characters met in play are few; a flood of distinct ones must not grow this forever.
    if (faceOf_.size() > 65536) faceOf_.clear();
    it = faceOf_.emplace(c, v).first;
  }
  if (provided) *provided = (it->second & 0x80) == 0;
  return it->second & 0x7F;
}

std::vector<FontChain::Run> FontChain::Runs(std::string_view utf8) { return split(utf8, nullptr); }

// `indexes`, when given, runs parallel to the result: for each run, the positions in `utf8` of its
// characters. Left-out characters have no position there. If face 0 has 中 but neither U+200B nor
// ب, and face 1 has ب, then 中, U+200B, ب gives two runs with indexes {0} and {2}.
std::vector<FontChain::Run> FontChain::split(std::string_view utf8, std::vector<std::vector<size_t>>* indexes) {
  std::vector<Run> runs;
  if (faces_.empty()) return runs;
  const std::vector<size_t> starts = charStarts(utf8);
  const std::vector<std::uint32_t> cps = DecodeUtf8(utf8);
  for (size_t i = 0; i < cps.size() && i + 1 < starts.size(); ++i) {
    const std::uint32_t c = cps[i];
    std::string_view bytes = utf8.substr(starts[i], starts[i + 1] - starts[i]);
    if (c == 0xFFFD) bytes = "\xEF\xBF\xBD";  // malformed bytes draw as the replacement character
    size_t face = 0;
    if (c == '\n' || c == '\r' || isSpace(c)) {
      // Spaces and breaks stay with the run they are in.
      face = runs.empty() ? 0 : runs.back().face;
    } else if (IsDefaultIgnorable(c)) {
      // Drawn by the face before it when that face knows it, else left out.
      if (runs.empty()) continue;
      TTF_Font* f = Get(runs.back().face, 16);
      if (!f || !TTF_GlyphIsProvided32(f, c)) continue;
      face = runs.back().face;
    } else {
      face = FaceFor(c);
    }
    if (runs.empty() || runs.back().face != face) {
      runs.push_back({face, {}});
      if (indexes) indexes->emplace_back();
    }
    runs.back().text.append(bytes);
    if (indexes) indexes->back().push_back(i);
  }
  return runs;
}

// Runs are measured separately, as Render draws them, so there is no kerning across a change of
// face. A run whose font cannot be opened adds nothing.
int FontChain::Width(std::string_view utf8, int pixelSize) {
  int total = 0;
  for (const Run& r : Runs(utf8)) {
    TTF_Font* f = Get(r.face, pixelSize);
    int w = 0, h = 0;
    if (f && !r.text.empty() && TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// Returns how many characters from the start fit, counted in the original text. With 100 pixels
// and a first run 60 wide, 40 are left; if one character of a second run with indexes {5, 6, 7}
// fits, the result is 6, the first that does not.
size_t FontChain::Fit(std::string_view utf8, int pixelSize, int widthPx) {
  std::vector<std::vector<size_t>> indexes;
  const std::vector<Run> runs = split(utf8, &indexes);
  int left = std::max(widthPx, 0);
  for (size_t k = 0; k < runs.size(); ++k) {
    TTF_Font* f = Get(runs[k].face, pixelSize);
    int extent = 0, count = 0;
    // A run that cannot be measured counts as not fitting, so the answer is the position of its
    // first character.
    if (!f || TTF_MeasureUTF8(f, runs[k].text.c_str(), left, &extent, &count) != 0) return indexes[k].front();
    const size_t n = indexes[k].size();
    if (count < 0) count = 0;
    if (static_cast<size_t>(count) < n) return indexes[k][static_cast<size_t>(count)];
    int w = 0, h = 0;
    TTF_SizeUTF8(f, runs[k].text.c_str(), &w, &h);
    left = std::max(left - w, 0);
  }
  // Everything fitted: count the whole text, including characters left out of the runs, so that
  // callers see it as complete.
  return DecodeUtf8(utf8).size();
}

FontChain::Metrics FontChain::LineMetrics(const std::vector<Run>& runs, int pixelSize) {
  Metrics m;
  TTF_Font* first = Get(0, pixelSize);
  if (first) {
    m.ascent = TTF_FontAscent(first);
    // SDL_ttf gives the descent as a negative number below the baseline; here it is kept positive.
    // Ascent and descent are maximised apart: faces of 14 + 4 and 17 + 3 need 17 + 4 = 21 pixels.
    m.descent = -TTF_FontDescent(first);
    m.skip = TTF_FontLineSkip(first);
  }
  for (const Run& r : runs) {
    if (r.face == 0) continue;
    if (TTF_Font* f = Get(r.face, pixelSize)) {
      m.ascent = std::max(m.ascent, TTF_FontAscent(f));
      m.descent = std::max(m.descent, -TTF_FontDescent(f));
    }
  }
  // A taller backup face may need more than the main font's line skip; without this, lines would
  // overlap.
  m.skip = std::max(m.skip, m.ascent + m.descent);
  return m;
}

FontSet::FontSet(FontChoice choice) : choice_(std::move(choice)) {}

FontSet::~FontSet() {
  for (auto& [size, font] : sizes_)
    if (font) TTF_CloseFont(font);
}

// The font stays owned by the set. Asking for a new size can close every font handed out before,
// so use the pointer at once and ask again rather than keep it.
TTF_Font* FontSet::Get(int pixelSize) {
  if (!ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  // Sizes come from tweens and zoom as well as layout; keep a bounded set open.
  if (sizes_.size() >= 48) {
    for (auto& [size, font] : sizes_)
      if (font) TTF_CloseFont(font);
    sizes_.clear();
  }
  TTF_Font* font = TTF_OpenFontIndex(choice_.file.c_str(), pixelSize, choice_.index);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so it is not tried again until the set is emptied.
  sizes_[pixelSize] = font;
  return font;
}

namespace {

// Breaks lines with `fit`, which tells how many characters of a line fit in the width.
template <class Fit>
std::vector<std::string> breakLinesWith(std::string_view text, int widthPx, Fit&& fit) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    // No width means no wrapping: only newlines split the text.
    if (widthPx <= 0) {
      lines.emplace_back(para);
    } else {
      std::string rest(para);
      // An empty paragraph still takes up a line, so "a\n\nb" gives three lines and a trailing
      // newline gives an empty last one.
      if (rest.empty()) lines.emplace_back();
      while (!rest.empty()) {
        std::vector<size_t> starts = charStarts(rest);
        const size_t chars = starts.size() - 1;
        size_t fits = fit(rest);
        if (fits >= chars) {
          lines.push_back(rest);
          break;
        }
        // Without this a width narrower than one character would cut nothing and loop forever.
        if (fits == 0) fits = 1;  // a line holds at least one character
        std::vector<std::uint32_t> cps = DecodeUtf8(rest);
        size_t cut = fits;
        if (isLatinWordChar(cps[cut - 1]) && isLatinWordChar(cps[cut])) {
          // Inside a Latin word: go back to the last space, unless the word fills the line.
          size_t k = cut;
          while (k > 0 && !isSpace(cps[k - 1]) && isLatinWordChar(cps[k - 1])) --k;
          // "hello world" with 8 fitting characters is cut inside "world": k goes back to 6,
          // giving "hello" and "world". For "helloworld" k reaches 0, so the cut stays at 8 and
          // the word is split.
          if (k > 0) cut = k;
        }
        // Closing punctuation hangs on the line it closes (at most two of them).
        for (int n = 0; n < 2 && cut < chars && isClosingPunct(cps[cut]); ++n) ++cut;
        // Spaces at the break are dropped on both sides, so the next line does not start indented.
        std::string line = rest.substr(0, starts[cut]);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        size_t next = starts[cut];
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest.erase(0, next);
      }
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

// A null font turns wrapping off, so `fit` is not called with it. A failed measurement counts as
// nothing fitting, which puts one character on each line.
std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int widthPx) {
  return breakLinesWith(text, font ? widthPx : 0, [&](const std::string& rest) -> size_t {
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, rest.c_str(), widthPx, &extent, &count) != 0) count = 0;
    return static_cast<size_t>(std::max(count, 0));
  });
}

std::vector<std::string> BreakLines(FontChain& fonts, int pixelSize, std::string_view text, int widthPx) {
  return breakLinesWith(text, fonts.ok() ? widthPx : 0,
                        [&](const std::string& rest) { return fonts.Fit(rest, pixelSize, widthPx); });
}

// Two 32-bit fields share each mixed word: size 20 and wrap 300 become 20 << 32 | 300. The casts
// through uint32 keep a negative value from spreading its sign bits over the other field.
size_t TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  auto mix = [&h](std::uint64_t v) { h ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.pixelSize)) << 32 | static_cast<std::uint32_t>(k.wrapWidth));
  mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.align)) << 32 | static_cast<std::uint32_t>(k.outline));
  mix(static_cast<std::uint64_t>(k.fill) << 32 | k.outlineColor);
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontChain* fonts, size_t maxEntries, size_t maxBytes, int pageSize)
    : renderer_(renderer), fonts_(fonts), maxEntries_(std::max<size_t>(maxEntries, 1)),
      maxBytes_(maxBytes), pageSize_(pageSize > 0 ? AtlasPageSize(renderer, pageSize) : 0) {
  // The pages hold at most about the bytes the blocks may take, and at least two, so that one
  // can be cleared while the other holds what is on screen.
  const size_t pageBytes = static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_) * 4;
  // With 64 MiB and pages of 1024 pixels a page takes 4 MiB, so up to 16. A page size of 0 turns
  // pages off and every block gets its own texture.
  maxPages_ = pageBytes > 0 ? std::max<size_t>(2, maxBytes_ / pageBytes) : 0;
}

TextCache::~TextCache() { Clear(); }

// Blocks on a page share its texture, so only those with page < 0 are destroyed one by one.
// Entries go before order_, whose nodes hold the text their keys look into. Retired textures go at
// once as well, so draws still waiting to use them must be sent first.
void TextCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.page < 0 && e.block.texture) SDL_DestroyTexture(e.block.texture);
  entries_.clear();
  order_.clear();
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  pages_.clear();
  destroyRetired();
  bytes_ = 0;
  ++generation_;
}

// Textures retired during the last frame are destroyed here, so that frame's draws must have been
// sent by now.
void TextCache::BeginFrame() {
  ++frame_;
  destroyRetired();
}

void TextCache::destroyRetired() {
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();
}

bool TextCache::WhiteTexel(SDL_Texture* texture, float& u, float& v) const {
  return FindWhiteTexel(pages_, pageSize_, texture, u, v);
}

// The block is meant for the current frame: a later frame may clear its page or evict it, so ask
// again each frame. A text that renders to nothing is cached as well and not rendered again while
// its entry lasts.
TextCache::Block TextCache::Get(const TextKey& key) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second.lru);
    // Marks the page as in use this frame, which keeps store from clearing it under draws that are
    // still waiting.
    if (it->second.page >= 0) pages_[static_cast<size_t>(it->second.page)].lastFrame = frame_;
    return it->second.block;
  }
  SDL_Surface* surface = Render(key);
  ++renders_;
  int page = -1;
  Block block = store(surface, page);
  if (surface) SDL_FreeSurface(surface);
  order_.emplace_front();
  LruNode& node = order_.front();
  node.text = key.text;
  node.key = key;
  // The key must view the node's own copy of the text, not the caller's, which may be gone later.
  // List nodes do not move, so the view holds until the node is erased.
  node.key.text = node.text;
  entries_.emplace(node.key, Entry{block, order_.begin(), page});
  bytes_ += static_cast<size_t>(block.w) * static_cast<size_t>(block.h) * 4;
  Evict();
  return block;
}

TextCache::Block TextCache::store(SDL_Surface* surface, int& page) {
  page = -1;
  if (!surface) return {};
  Block block;
  block.w = surface->w;
  block.h = surface->h;
  // A pixel of clear page between blocks.
  const int w = block.w + 1, h = block.h + 1;
  int x = 0, y = 0;
  // Blocks over half a page on either side would waste too much of it: with 1024 pixel pages,
  // anything above 512 gets its own texture.
  if (pageSize_ > 0 && block.w <= pageSize_ / 2 && block.h <= pageSize_ / 2) {
    for (size_t i = 0; i < pages_.size() && page < 0; ++i)
      if (pages_[i].shelves.Place(w, h, x, y)) page = static_cast<int>(i);
    if (page < 0 && pages_.size() < maxPages_) {
      if (SDL_Texture* tex = MakeAtlasPage(renderer_, pageSize_)) {
        pages_.push_back({tex, ShelfPacker(pageSize_), -1});
        // Keeps the corner of the white block out of the packer, so no text is written over it.
        pages_.back().shelves.Reserve(kAtlasWhiteBlock, kAtlasWhiteBlock);
        if (pages_.back().shelves.Place(w, h, x, y)) page = static_cast<int>(pages_.size() - 1);
      }
    }
    if (page < 0) {
      // Every page is full: the one drawn longest ago starts again, unless this frame drew
      // from every page.
      int oldest = -1;
      for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].lastFrame < frame_ && (oldest < 0 || pages_[i].lastFrame < pages_[static_cast<size_t>(oldest)].lastFrame))
          oldest = static_cast<int>(i);
      // The order of the tests matters: when clearPage fails it removes the page, and the index
      // must not be used after that.
      if (oldest >= 0 && clearPage(oldest) && pages_[static_cast<size_t>(oldest)].shelves.Place(w, h, x, y))
        page = oldest;
    }
  }
  if (page >= 0) {
    Page& p = pages_[static_cast<size_t>(page)];
    const SDL_Rect at{x, y, block.w, block.h};
    // SDL copies the pixels without converting them, so a page must have the pixel format Render
    // draws in.
    if (SDL_UpdateTexture(p.texture, &at, surface->pixels, surface->pitch) != 0) {
      page = -1;
      return {};
    }
    p.lastFrame = frame_;
    const float size = static_cast<float>(pageSize_);
    block.texture = p.texture;
    // Texture coordinates are fractions of the page: a block 128 wide at x = 256 on a 1024 page
    // runs from 0.25 to 0.375. The spare pixel is left out.
    block.u0 = static_cast<float>(x) / size;
    block.v0 = static_cast<float>(y) / size;
    block.u1 = static_cast<float>(x + block.w) / size;
    block.v1 = static_cast<float>(y + block.h) / size;
    return block;
  }
  // Reached with page still -1, which marks the texture as the entry's own for Clear and
  // dropEntry.
  block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!block.texture) return {};
  SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
  return block;
}

// Drops the blocks on the page and gives it a fresh texture. The old one is destroyed at once, so
// the caller must pick a page this frame has not drawn from.
bool TextCache::clearPage(int page) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->second.page == page) dropEntry(it);
    it = next;
  }
  Page& p = pages_[static_cast<size_t>(page)];
  if (p.texture) SDL_DestroyTexture(p.texture);
  p.texture = MakeAtlasPage(renderer_, pageSize_);
  if (!p.texture) {
    // Pages after the removed one move down, so the entries must follow: when page 1 goes, entries
    // of page 2 become page 1.
    pages_.erase(pages_.begin() + page);
    for (auto& [key, e] : entries_)
      if (e.page > page) --e.page;
    ++generation_;
    return false;
  }
  p.shelves.Reset(pageSize_);
  p.shelves.Reserve(kAtlasWhiteBlock, kAtlasWhiteBlock);
  p.lastFrame = -1;
  ++generation_;
  return p.texture != nullptr;
}

// Subtracts exactly what Get added for the block, so bytes_ returns to 0 when all entries are
// gone.
void TextCache::dropEntry(std::unordered_map<TextKey, Entry, TextKeyHash>::iterator it) {
  bytes_ -= static_cast<size_t>(it->second.block.w) * static_cast<size_t>(it->second.block.h) * 4;
  // A texture of its own may still be drawn this frame: it goes when the next one begins.
  if (it->second.page < 0 && it->second.block.texture) retired_.push_back(it->second.block.texture);
  auto lru = it->second.lru;
  entries_.erase(it);  // before the text its key looks into
  order_.erase(lru);
}

void TextCache::Evict() {
  // The newest entry always stays: it is about to be drawn. A block of a page stays in its page
  // until the page is cleared, so what this frame drew keeps showing.
  while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    // The back of order_ is the entry unused for longest, since Get moves each hit to the front.
    auto it = entries_.find(order_.back().key);
    if (it == entries_.end()) {
      order_.pop_back();
      continue;
    }
    dropEntry(it);
  }
}

// Returns a new surface that the caller must free, or null when there is nothing to draw.
SDL_Surface* TextCache::Render(const TextKey& key) {
  if (!fonts_ || !fonts_->ok() || key.text.empty()) return nullptr;
  const int px = std::clamp(key.pixelSize, 4, 400);
  if (!fonts_->Get(px)) return nullptr;
  const int o = std::max(key.outline, 0);
  // The outline takes `o` pixels on each side, so wrap 200 with outline 2 breaks at 196. The floor
  // of 1 matters because 0 would turn wrapping off.
  std::vector<std::string> lines =
      BreakLines(*fonts_, px, key.text, key.wrapWidth > 0 ? std::max(key.wrapWidth - 2 * o, 1) : 0);
  // Each line in runs of one face; the block's line height covers every face it draws with.
  std::vector<std::vector<FontChain::Run>> runs;
  std::vector<FontChain::Run> all;
  for (const std::string& line : lines) {
    runs.push_back(fonts_->Runs(line));
    all.insert(all.end(), runs.back().begin(), runs.back().end());
  }
  const FontChain::Metrics m = fonts_->LineMetrics(all, px);
  const int skip = m.skip;
  const int height = m.ascent + m.descent;
  std::vector<std::vector<int>> runWidths(lines.size());
  std::vector<int> widths;
  int blockW = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int w = 0;
    for (const FontChain::Run& r : runs[i]) {
      int rw = 0, rh = 0;
      if (TTF_Font* f = fonts_->Get(r.face, px); f && !r.text.empty()) TTF_SizeUTF8(f, r.text.c_str(), &rw, &rh);
      runWidths[i].push_back(rw);
      w += rw;
    }
    widths.push_back(w);
    blockW = std::max(blockW, w);
  }
  if (blockW == 0) return nullptr;
  blockW += 2 * o;
  // The last line needs its full height but no skip: three lines with skip 24, height 22 and
  // outline 2 give 2 * 24 + 22 + 4 = 74.
  const int blockH = static_cast<int>(lines.size() - 1) * skip + height + 2 * o;

  // Colours are packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. Bits above those are ignored and
  // the text is opaque.
  auto rgb = [](std::uint32_t c) {
    return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
  };
  const SDL_Color fill = rgb(key.fill), edge = rgb(key.outlineColor);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // Transparent pixels carry the colour that will blend in at glyph edges, so edges don't darken.
  const SDL_Color base = o > 0 ? edge : fill;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, base.r, base.g, base.b, 0));

  auto blit = [&](TTF_Font* f, const std::string& text, SDL_Color c, int x, int y) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c)) {
      SDL_Rect at{x, y, s->w, s->h};
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(s, nullptr, block, &at);
      SDL_FreeSurface(s);
    }
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    int x = 0;
    // Space left beside this line inside the outline margins: a block 104 wide with outline 2 and
    // a line of 60 leaves 40, so centred text starts at 20 and right-aligned at 40.
    const int room = blockW - 2 * o - widths[i];
    if (key.align == 1) x = room / 2;
    if (key.align == 2) x = room;
    const int lineTop = static_cast<int>(i) * skip;
    for (size_t k = 0; k < runs[i].size(); ++k) {
      const FontChain::Run& r = runs[i][k];
      TTF_Font* f = fonts_->Get(r.face, px);
      if (!f || r.text.empty()) continue;
      // Runs of every face stand on the line's common baseline.
      const int y = lineTop + m.ascent - TTF_FontAscent(f);
      // The outlined glyphs go down first and the fill over them. An outline widens the glyphs by
      // `o` on every side, hence the fill's offset by `o`. It must be set back to 0, because the
      // font is shared and later measurements would include it.
      if (o > 0) {
        TTF_SetFontOutline(f, o);
        blit(f, r.text, edge, x, y);
        TTF_SetFontOutline(f, 0);
      }
      blit(f, r.text, fill, x + o, y + o);
      x += runWidths[i][k];
    }
  }
  return block;
}

}  // namespace engine
