#pragma once
// Draws a frame's draw list with an SDL renderer. Used by the window backend and, on a
// software renderer over a plain surface, by tests. Uses SDL types; include only from backend
// code.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/PaintStats.h"
#include "engine/backend/sdl/PictureAtlas.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/render/DrawList.h"

namespace engine {

struct PainterOptions {
  std::string fontFile;          // empty: search (see FindCjkFont)
  size_t maxCachedTexts = 1024;  // rendered text blocks kept
  size_t maxCachedTextBytes = 64u << 20;
  int atlasPageSize = 2048;  // pixels a side (less when the renderer cannot make it)
  int atlasMaxPages = 8;     // past this the atlas is packed again from what is drawn
};

class SdlPainter {
 public:
  // The renderer must outlive the painter. Initialises SDL_image and SDL_ttf (counted).
  SdlPainter(SDL_Renderer* renderer, const PainterOptions& options = {});
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Draws the commands in order into the letterbox's content area (nothing lands outside it).
  void Draw(const DrawList& list, const Letterbox& box);

  // The font used for text, or empty when no font with Chinese glyphs was found.
  const FontChoice& font() const { return fonts_->choice(); }
  // Every font text is drawn with, the Chinese font first.
  FontChain& fonts() { return *fonts_; }
  // The width of one line of text at a font size, in screen points, as it is drawn now.
  float MeasureLine(std::string_view text, float fontSize);
  // What the font search refused, for the log.
  const std::string& fontSearchNotes() const { return fontNotes_; }
  const TextCache& texts() const { return *texts_; }
  // The picture of a resource path ("<path>.svg" before ".png") for a draw `pixels` pixels on
  // its longer side. A vector picture is rasterised at the size step at or above that (see
  // SizeStep), keeping its aspect; a bitmap keeps its own size. Each is loaded once per step
  // into the atlas. No texture when the picture is missing or unreadable; that is logged once
  // per path and never retried until the resources change.
  AtlasRegion Picture(const std::string& path, float pixels);
  // The picture for a draw `w` by `h` pixels: the step whose rasterisation covers both sides,
  // so that a picture stretched across its own proportions is never enlarged.
  AtlasRegion PictureFor(const std::string& path, float w, float h);
  // The size a vector picture drawn `pixels` pixels on its longer side is rasterised at: the
  // first step at or above it (the largest step for anything bigger).
  static int SizeStep(float pixels);
  // Forgets every texture (after the renderer lost them, or resources moved).
  void DropTextures();
  // What the last frame took (draw calls, pictures, placeholders) and what is loaded.
  const PaintStats& stats() const { return stats_; }

 private:
  struct Vertex2 {
    Vec2 pos;  // pixels
    Vec2 uv;
  };
  void sprite(const DrawSprite& s);
  void placeholder(const DrawSprite& s);
  void text(const DrawText& t);
  void line(const DrawLine& l);
  void rect(const DrawRect& r);
  void pushClip(const Rect& r);
  void popClip();

  // Geometry in pixels, batched while the texture stays the same.
  void fan(SDL_Texture* tex, const std::vector<Vertex2>& pts, SDL_Color c);
  void quadPx(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col);
  void polygonLogical(const std::vector<Vec2>& pts, Color c);
  void discLogical(Vec2 centre, float radius, Color c);
  void label(const std::string& text, Rect r, float maxSize, Color color, bool outline);
  void flush();
  void applyClip();
  void dropPictures();
  struct PictureEntry;
  PictureEntry& entryOf(const std::string& path);
  void logOnce(const std::string& path, const std::string& message);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontChain> fonts_;
  std::string fontNotes_;
  std::unique_ptr<TextCache> texts_;
  // One resource path's picture: the file behind it and its rasterised sizes in the atlas.
  struct PictureEntry {
    std::filesystem::path file;
    bool bitmap = false;  // PNG or JPEG: one size only
    bool failed = false;  // missing or unreadable: placeholdered without another try
    float aspect = 0;     // a vector picture's width over height, 0 when its header gives none
    std::vector<std::pair<int, AtlasRegion>> steps;  // (size step, region); step 0 for a bitmap
  };
  std::unordered_map<std::string, PictureEntry> pictures_;
  std::unordered_set<std::string> logged_;  // paths whose trouble is on the log already
  std::unique_ptr<PictureAtlas> atlas_;
  int resourceGeneration_ = -1;
  PaintStats stats_;

  Letterbox box_;
  std::vector<SDL_Rect> clips_;
  SDL_Rect base_{};
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

SDL_Color ToSdlColor(Color c);

}  // namespace engine
