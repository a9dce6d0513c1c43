#pragma once
// Text for the window backend: finding a font that covers Chinese, breaking text into lines,
// and a bounded cache of rendered text blocks. Uses SDL types; include only from backend code.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontChoice {
  std::string file;
  long index = 0;      // face index inside a collection (.ttc)
  std::string source;  // how it was found: "option", "KIVA_FONT", "fontconfig", "known path"
};

// A font with Chinese glyphs. Tries, in order: `preferred` (when not empty), the file named by
// the environment variable KIVA_FONT, what fontconfig's fc-match names for WenQuanYi Micro Hei
// and for Chinese in general, then the usual Debian paths. A candidate counts only when it opens
// and has glyphs for common Chinese characters. `tried` lists what was refused and why.
// Needs TTF_Init to have been called.
std::optional<FontChoice> FindCjkFont(const std::string& preferred, std::string* tried = nullptr);

// True when the font has a real glyph for every character of the UTF-8 text (spaces and
// line breaks aside).
bool FontCovers(TTF_Font* font, std::string_view utf8);

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view utf8);
// The first character of a UTF-8 text (its bytes), or empty.
std::string FirstCharacter(std::string_view utf8);

// Fonts of one face at pixel sizes, opened on demand.
class FontSet {
 public:
  FontSet() = default;
  explicit FontSet(FontChoice choice);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool ok() const { return !choice_.file.empty(); }
  const FontChoice& choice() const { return choice_; }
  // The face at a pixel size (clamped to a sane range); null when the font cannot be opened.
  TTF_Font* Get(int pixelSize);

 private:
  FontChoice choice_;
  std::map<int, TTF_Font*> sizes_;
};

// Splits text into lines at its line breaks and, when widthPx > 0, wherever a line would get
// wider than widthPx: between any two Chinese characters, at spaces between Latin words
// (a word longer than the line is cut). Closing punctuation never starts a line.
std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int widthPx);

// What a rendered text block depends on.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  int wrapWidth = 0;      // pixels, 0 for no wrapping
  int align = 0;          // 0 left, 1 centre, 2 right: lines inside the block
  int outline = 0;        // outline thickness in pixels, 0 for none
  std::uint32_t fill = 0xFFFFFF;     // 0xRRGGBB; plain text is rendered white and tinted
  std::uint32_t outlineColor = 0;    // 0xRRGGBB
  std::string Flatten() const;
};

// Rendered text blocks as textures, least recently used dropped first once either bound is hit.
class TextCache {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  TextCache(SDL_Renderer* renderer, FontSet* fonts, size_t maxEntries = 1024,
            size_t maxBytes = 64u << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The block for a key (rendered on a miss); null texture when nothing can be drawn.
  Block Get(const TextKey& key);
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t renders() const { return renders_; }
  void Clear();

 private:
  struct Entry {
    Block block;
    std::list<std::string>::iterator lru;
  };
  Block Render(const TextKey& key);
  void Evict();

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  size_t maxEntries_, maxBytes_;
  size_t bytes_ = 0;
  size_t renders_ = 0;
  std::list<std::string> order_;  // most recent first
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
