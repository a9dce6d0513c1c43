#include "engine/backend/sdl/SdlText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Characters every screen of the game uses; a font without them is no use to us.
constexpr std::string_view kProbe = "中文开始游戏部落建筑";

bool isSpace(std::uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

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

size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Byte offsets of each code point's start, plus the end.
std::vector<size_t> charStarts(std::string_view s) {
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
  if (file.empty()) return std::nullopt;
  auto note = [&](const std::string& why) {
    if (tried) *tried += file + " (" + source + "): " + why + "\n";
  };
  if (!std::filesystem::is_regular_file(file, ec)) {
    note("no such file");
    return std::nullopt;
  }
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
  std::string cmd = "fc-match -f '%{file}\\n%{index}\\n' '" + pattern + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  size_t nl = out.find('\n');
  if (nl == std::string::npos || nl == 0) return std::nullopt;
  std::string file = out.substr(0, nl);
  long index = std::strtol(out.c_str() + nl + 1, nullptr, 10);
  return std::make_pair(file, index);
}
#else
std::optional<std::pair<std::string, long>> fcMatch(const std::string&) { return std::nullopt; }
#endif

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<std::uint32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char lead = static_cast<unsigned char>(s[i]);
    size_t len = utf8Length(lead);
    if (i + len > s.size()) {
      out.push_back(0xFFFD);
      break;
    }
    std::uint32_t c = len == 1 ? lead : (lead & (0x7F >> len));
    bool bad = len == 1 && lead >= 0x80;
    for (size_t k = 1; k < len; ++k) {
      unsigned char b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) bad = true;
      c = (c << 6) | (b & 0x3F);
    }
    out.push_back(bad ? 0xFFFD : c);
    i += bad ? 1 : len;
  }
  return out;
}

std::string FirstCharacter(std::string_view s) {
  if (s.empty()) return {};
  return std::string(s.substr(0, std::min(utf8Length(static_cast<unsigned char>(s[0])), s.size())));
}

bool FontCovers(TTF_Font* font, std::string_view utf8) {
  if (!font) return false;
  for (std::uint32_t c : DecodeUtf8(utf8)) {
    if (c == '\n' || c == '\r' || isSpace(c)) continue;
    if (!TTF_GlyphIsProvided32(font, c)) return false;
  }
  return true;
}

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

FontSet::FontSet(FontChoice choice) : choice_(std::move(choice)) {}

FontSet::~FontSet() {
  for (auto& [size, font] : sizes_)
    if (font) TTF_CloseFont(font);
}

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
  sizes_[pixelSize] = font;
  return font;
}

std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int widthPx) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (widthPx <= 0 || !font) {
      lines.emplace_back(para);
    } else {
      std::string rest(para);
      if (rest.empty()) lines.emplace_back();
      while (!rest.empty()) {
        std::vector<size_t> starts = charStarts(rest);
        const size_t chars = starts.size() - 1;
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), widthPx, &extent, &count) != 0) count = 0;
        size_t fit = static_cast<size_t>(std::max(count, 0));
        if (fit >= chars) {
          lines.push_back(rest);
          break;
        }
        if (fit == 0) fit = 1;  // a line holds at least one character
        std::vector<std::uint32_t> cps = DecodeUtf8(rest);
        size_t cut = fit;
        if (isLatinWordChar(cps[cut - 1]) && isLatinWordChar(cps[cut])) {
          // Inside a Latin word: go back to the last space, unless the word fills the line.
          size_t k = cut;
          while (k > 0 && !isSpace(cps[k - 1]) && isLatinWordChar(cps[k - 1])) --k;
          if (k > 0) cut = k;
        }
        // Closing punctuation hangs on the line it closes (at most two of them).
        for (int n = 0; n < 2 && cut < chars && isClosingPunct(cps[cut]); ++n) ++cut;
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

std::string TextKey::Flatten() const {
  std::string k;
  k.reserve(text.size() + 48);
  k += text;
  k += '\x1f';
  k += std::to_string(pixelSize) + ',' + std::to_string(wrapWidth) + ',' + std::to_string(align) +
       ',' + std::to_string(outline) + ',' + std::to_string(fill) + ',' +
       std::to_string(outlineColor);
  return k;
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet* fonts, size_t maxEntries, size_t maxBytes)
    : renderer_(renderer), fonts_(fonts), maxEntries_(std::max<size_t>(maxEntries, 1)),
      maxBytes_(maxBytes) {}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

TextCache::Block TextCache::Get(const TextKey& key) {
  std::string flat = key.Flatten();
  auto it = entries_.find(flat);
  if (it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second.lru);
    return it->second.block;
  }
  Block block = Render(key);
  ++renders_;
  order_.push_front(flat);
  entries_.emplace(std::move(flat), Entry{block, order_.begin()});
  bytes_ += static_cast<size_t>(block.w) * static_cast<size_t>(block.h) * 4;
  Evict();
  return block;
}

void TextCache::Evict() {
  // The newest entry always stays: it is about to be drawn.
  while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    auto it = entries_.find(order_.back());
    order_.pop_back();
    if (it == entries_.end()) continue;
    bytes_ -= static_cast<size_t>(it->second.block.w) * static_cast<size_t>(it->second.block.h) * 4;
    if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
    entries_.erase(it);
  }
}

TextCache::Block TextCache::Render(const TextKey& key) {
  TTF_Font* font = fonts_ ? fonts_->Get(key.pixelSize) : nullptr;
  if (!font || key.text.empty()) return {};
  const int o = std::max(key.outline, 0);
  std::vector<std::string> lines =
      BreakLines(font, key.text, key.wrapWidth > 0 ? std::max(key.wrapWidth - 2 * o, 1) : 0);
  const int skip = TTF_FontLineSkip(font);
  const int height = TTF_FontHeight(font);
  std::vector<int> widths;
  int blockW = 0;
  for (const std::string& line : lines) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    widths.push_back(w);
    blockW = std::max(blockW, w);
  }
  if (blockW == 0) return {};
  blockW += 2 * o;
  const int blockH = static_cast<int>(lines.size() - 1) * skip + height + 2 * o;

  auto rgb = [](std::uint32_t c) {
    return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
  };
  const SDL_Color fill = rgb(key.fill), edge = rgb(key.outlineColor);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return {};
  // Transparent pixels carry the colour that will blend in at glyph edges, so edges don't darken.
  const SDL_Color base = o > 0 ? edge : fill;
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, base.r, base.g, base.b, 0));

  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    int x = 0;
    const int room = blockW - 2 * o - widths[i];
    if (key.align == 1) x = room / 2;
    if (key.align == 2) x = room;
    const int y = static_cast<int>(i) * skip;
    if (o > 0) {
      TTF_SetFontOutline(font, o);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), edge)) {
        SDL_Rect at{x, y, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, block, &at);
        SDL_FreeSurface(s);
      }
      TTF_SetFontOutline(font, 0);
    }
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), fill)) {
      SDL_Rect at{x + o, y + o, s->w, s->h};
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(s, nullptr, block, &at);
      SDL_FreeSurface(s);
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (!tex) return {};
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return {tex, blockW, blockH};
}

}  // namespace engine
