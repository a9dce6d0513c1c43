#pragma once
// Draws a frame's draw list with an SDL renderer. Used by the window backend and, on a
// software renderer over a plain surface, by tests. Uses SDL types; include only from backend
// code.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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
  int textPageSize = 1024;   // pixels a side of the pages rendered texts are packed into
  // False: every picture and every text block gets a texture of its own (the plain path the
  // atlases are checked against).
  bool atlas = true;
  // Draw into a kept picture of the window and draw again only the part that changed since
  // the last frame (the window does; tests draw straight onto their canvas). `background` is
  // the content area's colour under everything then.
  bool keepFrame = false;
  Color background{0.1f, 0.1f, 0.1f, 1};
};

class SdlPainter {
 public:
  // The renderer must outlive the painter. Initialises SDL_image and SDL_ttf (counted).
  SdlPainter(SDL_Renderer* renderer, const PainterOptions& options = {});
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Draws the commands in order into the letterbox's content area (nothing lands outside it).
  // What is entirely off screen, outside its clip or under an opaque draw after it is not
  // sent; the rest goes in batches of one texture each, draws moved earlier past others only
  // where they do not overlap, so the picture is the one the order gives.
  void Draw(const DrawList& list, const Letterbox& box);
  // Sends the last frame's batches again (for a screenshot of it). False when its textures
  // changed since, or the letterbox did.
  bool Replay(const Letterbox& box);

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
  // A text in the look of `style` (whose own text is not used).
  void text(std::string_view str, const DrawText& style);
  void line(const DrawLine& l);
  void linePoints(const Vec2* points, size_t count, float width, Color color);
  void rect(const DrawRect& r);
  void pushClip(const Rect& r);
  void popClip();

  // A triangle fan in pixels becomes one item of the frame; `solid` (when given) is the part of
  // the screen it covers with fully opaque pixels.
  void fan(SDL_Texture* tex, const Vertex2* pts, size_t n, SDL_Color c, const SDL_FRect* solid = nullptr);
  void quadPx(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col, bool solid = false);
  void polygonLogical(const Vec2* pts, size_t n, Color c);
  void discLogical(Vec2 centre, float radius, Color c);
  void label(std::string_view text, Rect r, float maxSize, Color color, bool outline);
  int clipIndex(const SDL_Rect& r);
  bool isPage(SDL_Texture* tex) const;
  bool whiteTexel(SDL_Texture* tex, float& u, float& v) const;
  // Culls, batches and sends what the frame holds so far; false when it held nothing.
  bool submit();
  void buildSends(const SDL_Rect* within);
  // The kept frame: made for the window's size, drawn to, brought up to date, shown.
  bool prepareKept(const Letterbox& box);
  void useKept(bool on);
  void clearKept(const SDL_Rect& area);
  SDL_Rect changedArea();
  void finishKept();
  void showKept();
  void cullCovered();
  void makeBatches();
  void sendBatches(size_t from);
  void dropPictures();
  // Drops the pictures when the resources changed since they were loaded.
  void followResources();
  struct PictureEntry;
  PictureEntry& entryOf(const std::string& path);
  void logOnce(const std::string& path, const std::string& message);

  SDL_Renderer* renderer_;
  bool useAtlas_ = true;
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
  SDL_Rect base_{};
  std::vector<int> clipStack_;       // indexes into clipRects_ of the pushed clips
  std::vector<SDL_Rect> clipRects_;  // the frame's distinct clips; 0 is the content area

  // The frame as items, in draw order, before batching.
  struct Item {
    SDL_Texture* texture = nullptr;  // null: plain colour, drawn with any page's white block
    bool page = false;               // the texture is an atlas or text page
    bool opaque = false;
    bool culled = false;
    int clip = 0;
    SDL_FRect box{};    // pixels it may touch, inside its clip
    SDL_FRect solid{};  // pixels it covers opaquely, when opaque
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indexes relative to its first vertex
    int next = -1;                       // the next item of its batch
  };
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool page = false;
    int clip = 0;
    SDL_FRect box{};
    int first = -1, last = -1;  // its items, chained through Item::next
  };
  // What goes to the renderer: one geometry call each.
  struct Send {
    SDL_Texture* texture = nullptr;
    int clip = 0;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  std::vector<Item> items_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<SDL_FRect> occluders_;
  std::vector<Vec2> scratch_;  // circle and line points
  // The last frame as sent, kept for Replay.
  std::vector<Send> sends_;
  std::vector<SDL_Vertex> sendVertices_;
  std::vector<int> sendIndices_;
  std::vector<SDL_Rect> sendClips_;
  bool replayable_ = false;
  // The kept frame and what it shows.
  bool keepFrame_ = false;
  bool keeping_ = false;  // this frame goes through the kept frame
  Color background_;
  SDL_Texture* kept_ = nullptr;
  int keptW_ = 0, keptH_ = 0;
  SDL_Rect keptBase_{};
  bool keptValid_ = false;    // holds the last frame
  bool keptCleared_ = false;  // cleared whole this frame (a part went out early)
  bool shownKept_ = false;    // the last frame was shown from the kept frame
  // Counts up whenever textures handed out may show something else (pictures dropped, a text
  // page cleared).
  long long textureGeneration() const { return pictureGeneration_ * 1000003LL + texts_->generation(); }
  long long pictureGeneration_ = 0;
  long long keptTextureGeneration_ = -1;  // when the kept frame was drawn
  long long lastTextureGeneration_ = -1;  // at the last frame
  struct Sign {
    std::uint64_t hash = 0;
    int index = 0;
  };
  std::vector<Sign> signs_, lastSigns_;  // the last frame's sorted by hash, then order
  std::vector<SDL_FRect> lastBoxes_;     // the last frame's draws' boxes, in order
  std::vector<char> matchedLast_;
  bool frameWhole_ = true;  // nothing of this frame was sent before its end
  int replayTextGeneration_ = 0;
  Letterbox replayBox_;
};

SDL_Color ToSdlColor(Color c);

}  // namespace engine
