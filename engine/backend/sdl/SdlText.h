#pragma once
// Text for the window backend: finding a font that covers Chinese and the fonts that back it
// up for rarer characters, breaking text into lines, and a bounded cache of rendered text
// blocks. Uses SDL types; include only from backend code.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/ShelfPacker.h"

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
// How many code points DecodeUtf8 gives, without making them.
size_t Utf8Length(std::string_view utf8);
// The first character of a UTF-8 text (its bytes), or empty.
std::string FirstCharacter(std::string_view utf8);
std::string_view FirstCharacterView(std::string_view utf8);

// The fonts that back up the Chinese font, in the order they are asked: a Han font with the
// rarer planes, a font for Arabic and other scripts, a symbol font with monochrome emoji. Each
// is looked up by family through fontconfig, then at the usual Debian paths, then by a
// character it must have; a candidate counts only when it has that character.
struct BackupFont {
  const char* what;                        // for the log: "rare Han characters", ...
  std::vector<const char*> families;       // fontconfig family patterns
  std::vector<std::pair<const char*, long>> paths;  // known files and face indexes
  std::uint32_t probe;                     // a character the font must have
};
const std::vector<BackupFont>& BackupFonts();

// The chain of fonts text is drawn with: the Chinese font of FindCjkFont first, then each
// backup font found (a face already in the chain is not added twice). `missing` receives one
// line per backup font that was not found. Empty when there is no Chinese font.
std::vector<FontChoice> FindFontChain(const std::string& preferred, std::string* tried = nullptr,
                                      std::vector<std::string>* missing = nullptr);

// Characters that draw nothing (joiners, variation selectors, direction marks): they are left
// out of the runs unless the font of the character before them has them.
bool IsDefaultIgnorable(std::uint32_t c);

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

// Fonts of several faces chosen per character: each character is drawn by the first face of the
// chain that has a glyph for it (the first face, with its missing-glyph box, when none has).
// Text is drawn and measured in runs of characters of one face.
class FontChain {
 public:
  FontChain() = default;
  explicit FontChain(const std::vector<FontChoice>& faces);
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  bool ok() const { return !faces_.empty() && faces_[0]->ok(); }
  size_t size() const { return faces_.size(); }
  // The first face (the Chinese font), or an empty choice.
  const FontChoice& choice() const;
  const FontChoice& face(size_t i) const { return faces_[i]->choice(); }
  // Face i at a pixel size; null when it cannot be opened.
  TTF_Font* Get(size_t face, int pixelSize);
  // The first face at a pixel size.
  TTF_Font* Get(int pixelSize) { return ok() ? Get(0, pixelSize) : nullptr; }

  // The face that draws a character, and whether any face has a glyph for it.
  size_t FaceFor(std::uint32_t c, bool* provided = nullptr);

  struct Run {
    size_t face = 0;
    std::string text;  // UTF-8
  };
  // The text cut into runs of one face each (line breaks kept as characters of their run).
  std::vector<Run> Runs(std::string_view utf8);
  // The width of one line of text in pixels.
  int Width(std::string_view utf8, int pixelSize);
  // How many characters of the line fit in widthPx.
  size_t Fit(std::string_view utf8, int pixelSize, int widthPx);
  // The tallest ascent and deepest descent (as a positive number) over the faces drawing the
  // text, and the line skip of the first face.
  struct Metrics {
    int ascent = 0, descent = 0, skip = 0;
  };
  Metrics LineMetrics(const std::vector<Run>& runs, int pixelSize);

 private:
  // Runs and, when asked, the index of each run's characters in the text.
  std::vector<Run> split(std::string_view utf8, std::vector<std::vector<size_t>>* indexes);
  std::vector<std::unique_ptr<FontSet>> faces_;
  std::unordered_map<std::uint32_t, std::uint8_t> faceOf_;  // face, +0x80 when none has it
};

// Splits text into lines at its line breaks and, when widthPx > 0, wherever a line would get
// wider than widthPx: between any two Chinese characters, at spaces between Latin words
// (a word longer than the line is cut). Closing punctuation never starts a line.
std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int widthPx);
// The same, measured with the chain's faces.
std::vector<std::string> BreakLines(FontChain& fonts, int pixelSize, std::string_view text, int widthPx);

// What a rendered text block depends on. The text is only looked at: the cache keeps its own copy.
struct TextKey {
  std::string_view text;
  int pixelSize = 0;
  int wrapWidth = 0;      // pixels, 0 for no wrapping
  int align = 0;          // 0 left, 1 centre, 2 right: lines inside the block
  int outline = 0;        // outline thickness in pixels, 0 for none
  std::uint32_t fill = 0xFFFFFF;     // 0xRRGGBB; plain text is rendered white and tinted
  std::uint32_t outlineColor = 0;    // 0xRRGGBB
  bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const;
};

// Rendered text blocks, least recently used dropped first once either bound is hit. Blocks are
// packed into a few large textures (text pages), so that many texts go to the renderer in one
// batch; a block too big for a page has a texture of its own.
class TextCache {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the block's part of its texture
  };
  // `pageSize` 0 gives every block a texture of its own.
  TextCache(SDL_Renderer* renderer, FontChain* fonts, size_t maxEntries = 1024,
            size_t maxBytes = 64u << 20, int pageSize = 1024);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // A new frame begins: a page none of whose blocks the last frames drew may be reused. Blocks
  // handed out since the last call stay where they are until the next one.
  void BeginFrame();
  // The block for a key (rendered on a miss); null texture when nothing can be drawn.
  Block Get(const TextKey& key);
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t renders() const { return renders_; }
  int pages() const { return static_cast<int>(pages_.size()); }
  // True when `texture` is a text page; `u`, `v` then address its white block.
  bool WhiteTexel(SDL_Texture* texture, float& u, float& v) const;
  // Counts up whenever a page is cleared or the cache emptied (textures handed out earlier
  // may then show other blocks).
  int generation() const { return generation_; }
  void Clear();

 private:
  struct LruNode {
    std::string text;
    TextKey key;  // its text looks into `text`
  };
  struct Entry {
    Block block;
    std::list<LruNode>::iterator lru;
    int page = -1;  // -1: a texture of its own
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    ShelfPacker shelves;
    long long lastFrame = -1;  // the last frame that drew one of its blocks
  };
  SDL_Surface* Render(const TextKey& key);
  Block store(SDL_Surface* block, int& page);
  bool clearPage(int page);
  void dropEntry(std::unordered_map<TextKey, Entry, TextKeyHash>::iterator it);
  void Evict();
  void destroyRetired();

  SDL_Renderer* renderer_;
  FontChain* fonts_;
  size_t maxEntries_, maxBytes_;
  int pageSize_;
  size_t maxPages_;
  size_t bytes_ = 0;
  size_t renders_ = 0;
  long long frame_ = 0;
  int generation_ = 0;
  std::list<LruNode> order_;  // most recent first
  std::unordered_map<TextKey, Entry, TextKeyHash> entries_;  // keys look into order_
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> retired_;  // dropped textures of their own, destroyed next frame
};

}  // namespace engine
