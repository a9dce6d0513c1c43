/*
 * Turns a DrawList into SDL geometry calls. Commands are reduced to triangle fans in window pixels
 * and queued as items; items hidden by opaque ones are culled, the rest are joined into batches by
 * texture and clip, copied into the send buffers and drawn. When a frame is kept, the items are
 * compared with the last frame's, and usually just the changed area of a render-target texture is
 * redrawn before it is copied to the window. Queued items hold plain texture pointers, so whatever
 * drops picture textures must submit the queue first. Replay shows the last result again without a
 * DrawList, or refuses if it may be stale.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

#include "engine/DevLog.h"
#include "engine/render/PictureSize.h"
#include "engine/Resources.h"
#include "engine/backend/sdl/FillShape.h"

namespace engine {
namespace {

// Bumped whenever the resources folder changes, so cached pictures are reloaded.
int& resourceGeneration() {
  // One counter for the whole process, shared by every painter. A painter compares it with its own
  // resourceGeneration_ and so notices a change at its next Draw or picture look-up.
  static int generation = 0;
  return generation;
}

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
float luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Dark text on light colours and white on the rest, keeping the alpha. Pure green has luminance
// 0.587 and gets dark text; mid grey at 0.5 gets white.
Color contrastOn(Color c) {
  return luminance(c) > 0.55f ? Color{0.08f, 0.08f, 0.08f, c.a} : Color{1, 1, 1, c.a};
}

// Rounds to the nearest byte and leaves the alpha out: {1, 0.5, 0} gives 0xFF8000. Outlined texts
// that differ just in the fill's alpha therefore build the same cache key.
std::uint32_t packRgb(Color c) {
  auto b = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// Inherits the call operators of several lambdas, so that std::visit picks one by the command's
// type. A DrawCommand alternative that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// More corners for bigger circles: a radius of 10 pixels gives 6 + 10 = 16. The upper limit of 72
// stays below the 80 point buffers in polygonLogical and linePoints; raise them together.
int circleSegments(float radiusPx) {
  return std::clamp(static_cast<int>(radiusPx * 0.6f) + 10, 12, 72);
}

}  // namespace

// The clamp comes before the conversion because casting a float outside the range of Uint8 is
// undefined behaviour.
SDL_Color ToSdlColor(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The order matters: TTF_Init has to run before fonts are opened, and the text cache is handed a
// plain pointer to fonts_, so fonts_ must exist first. Without useAtlas_ the atlas gets 0 pages
// and the text cache a page size of 0.
SdlPainter::SdlPainter(SDL_Renderer* renderer, const PainterOptions& options)
    : renderer_(renderer), useAtlas_(options.atlas), keepFrame_(options.keepFrame), background_(options.background) {
  // The clearer is registered once per process, not once per painter. It captures nothing, so it
  // stays valid after the painter that registered it is gone.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Resources::AddCacheClearer([] { ++resourceGeneration(); });
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  atlas_ = std::make_unique<PictureAtlas>(renderer_, options.atlasPageSize, 2, useAtlas_ ? options.atlasMaxPages : 0);
  if (TTF_Init() != 0) DevLog::Error(std::string("text disabled: TTF_Init: ") + TTF_GetError());
  std::vector<std::string> missing;
  const std::vector<FontChoice> chain = FindFontChain(options.fontFile, &fontNotes_, &missing);
  fonts_ = std::make_unique<FontChain>(chain);
  // A missing font does not stop the painter: pictures and shapes still draw, while text() and
  // MeasureLine() ask fonts_->ok() before they do anything.
  if (chain.empty()) DevLog::Error("no font with Chinese glyphs found; texts are not drawn. Tried:\n" + fontNotes_);
  else
    for (const std::string& line : missing) {
      SDL_Log("kiva: %s", line.c_str());
      DevLog::Log(line);
    }
  texts_ = std::make_unique<TextCache>(renderer_, fonts_.get(), options.maxCachedTexts,
                                       options.maxCachedTextBytes, useAtlas_ ? options.textPageSize : 0);
}

// Released by hand to control the order: texts_ before the fonts_ it was given a pointer to, and
// fonts_ before TTF_Quit, since fonts must be closed while SDL_ttf is still up. The renderer is
// borrowed and is left alone.
SdlPainter::~SdlPainter() {
  texts_.reset();
  DropTextures();
  if (kept_) SDL_DestroyTexture(kept_);
  atlas_.reset();
  fonts_.reset();
  TTF_Quit();
  IMG_Quit();
}

namespace {
// Sizes (pixels on the longer side) vector pictures are rasterised at: a draw uses the first
// step at or above its own size, so nearby sizes share one rasterisation.
constexpr int kSizeSteps[] = {32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};
}  // namespace

// 100 pixels uses the 128 step. Anything above 2048 also gets 2048 and is stretched when drawn.
int SdlPainter::SizeStep(float pixels) {
  for (int step : kSizeSteps)
    if (pixels <= static_cast<float>(step)) return step;
  return kSizeSteps[std::size(kSizeSteps) - 1];
}

// Forgets every loaded picture, failed ones included, so each is looked up again on its next use.
// If submit() had something to send, the frame's batches name textures that are about to go, so
// frameWhole_ falls and they cannot be sent again.
void SdlPainter::dropPictures() {
  // What the frame holds so far goes out while its textures still exist.
  if (submit()) frameWhole_ = false;
  ++pictureGeneration_;
  replayable_ = false;
  pictures_.clear();
  if (atlas_) atlas_->Clear();
}

// Beyond the pictures this drops texts and distrusts the kept frame, so the next kept frame is
// redrawn over the whole content area.
void SdlPainter::DropTextures() {
  dropPictures();
  if (texts_) texts_->Clear();
  // The kept frame may have lost its pixels with the rest.
  keptValid_ = false;
}

// The set is keyed by path, not by message: after the first report about a picture, later ones
// with another reason stay silent until followResources empties the set.
void SdlPainter::logOnce(const std::string& path, const std::string& message) {
  if (logged_.insert(path).second) DevLog::Error(message);
}

// Costs one comparison while nothing has changed, so it can run at every picture look-up. Entries
// found before a change must not be used after it, because the map they live in is emptied.
void SdlPainter::followResources() {
  if (resourceGeneration_ == resourceGeneration()) return;
  // Other files now: everything is loaded and reported anew.
  dropPictures();
  logged_.clear();
  resourceGeneration_ = resourceGeneration();
}

// Finds or creates the cache entry of a path. The file is searched for just when the entry is new,
// and a failure is remembered in it, so a missing picture does not cost a disk search on every
// frame.
SdlPainter::PictureEntry& SdlPainter::entryOf(const std::string& path) {
  followResources();
  auto [it, added] = pictures_.try_emplace(path);
  PictureEntry& entry = it->second;
  if (added) {
    std::string tooBig;
    auto file = Resources::Find(path, {".svg", ".png", ".jpg"});
    if (!file) {
      entry.failed = true;
      logOnce(path, "picture missing: " + path + " (drawn as a placeholder)");
    } else if (!CheckFileSize(*file, kMaxMediaFileBytes, &tooBig)) {
      entry.failed = true;
      logOnce(path, "picture refused: " + tooBig);
    } else {
      entry.file = *file;
      std::string ext = file->extension().string();
      // Lower-cased so that "A.SVG" is still taken for a vector picture and not sent down the
      // bitmap path.
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      entry.bitmap = ext != ".svg";
      // Width divided by height. PictureFor uses it only when it is above 0, so a vector file
      // whose size cannot be read falls back to the draw's longer side.
      if (!entry.bitmap)
        if (auto size = PictureFileSize(entry.file)) entry.aspect = size->x / size->y;
    }
  }
  return entry;
}

// Works out how large a vector picture must be rasterised. With an aspect of 2 drawn at 100 x 100,
// the width asks for 100 and the height for 100 / 0.5 = 200, so the 256 step is used: 256 x 128
// covers the draw on both sides.
AtlasRegion SdlPainter::PictureFor(const std::string& path, float w, float h) {
  const PictureEntry& entry = entryOf(path);
  float pixels = std::max(w, h);
  if (!entry.bitmap && entry.aspect > 0) {
    // The rasterised picture's longer side that covers the draw on both sides, for a draw
    // stretched across the picture's own proportions.
    pixels = std::max(w / std::min(1.0f, entry.aspect), h / std::min(1.0f, 1 / entry.aspect));
  }
  return Picture(path, pixels);
}

// Returns the picture's place in a texture, loading it at first use of a size. An empty region
// means it could not be had, and sprite() then draws the placeholder.
AtlasRegion SdlPainter::Picture(const std::string& path, float pixels) {
  PictureEntry& entry = entryOf(path);
  if (entry.failed) return {};
  // Bitmaps are loaded once at their own size, under step 0. Vector pictures keep one region per
  // step they were asked for.
  const int step = entry.bitmap ? 0 : SizeStep(pixels);
  for (const auto& [s, region] : entry.steps)
    if (s == step) return region;

  SDL_Surface* surface = nullptr;
  std::string why;
  if (entry.bitmap) {
    surface = IMG_Load(entry.file.string().c_str());
    if (!surface) why = IMG_GetError();
  } else if (auto bytes = ReadFileBytes(entry.file, kMaxMediaFileBytes, &why)) {
    // SDL reads straight from the bytes without copying them, so they must outlive the stream;
    // both end within this branch. The SVG loader does not close the stream itself.
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
      // Fits the step on both sides, so the longer side is the step and the aspect is kept.
      surface = IMG_LoadSizedSVG_RW(rw, step, step);
      SDL_RWclose(rw);
      if (surface) ++stats_.rasterised;
    }
    if (!surface) why = IMG_GetError();
  }
  // Marked as failed, so the file is not read again on every frame until the pictures are dropped.
  if (!surface) {
    entry.failed = true;
    logOnce(path, "picture " + entry.file.string() + " unreadable: " + why + " (drawn as a placeholder)");
    return {};
  }
  AtlasRegion region;
  PictureAtlas::Result result = atlas_->Add(surface, region);
  if (result == PictureAtlas::Result::Full) {
    // Every page is taken: start the atlas again with what is drawn from now on.
    logOnce("\n atlas full", "picture atlas full (" + std::to_string(atlas_->pages()) +
                                 " pages): packed again from what is drawn now");
    // Just the regions are forgotten; the entries stay, which keeps the reference held in this
    // function valid and saves searching for the files again.
    for (auto& [p, e] : pictures_) e.steps.clear();
    // Must come before the atlas is cleared: draws already queued in this frame point at its
    // pages. The frame is then sent in two parts and its batches cannot be replayed.
    if (submit()) frameWhole_ = false;
    replayable_ = false;
    ++pictureGeneration_;
    atlas_->Clear();
    // The surface is kept until after this second try and freed once below. If an empty atlas
    // cannot take it either, the picture is marked as failed.
    result = atlas_->Add(surface, region);
  }
  SDL_FreeSurface(surface);
  if (result != PictureAtlas::Result::Added) {
    entry.failed = true;
    logOnce(path, "picture " + entry.file.string() + " could not be made a texture: " + SDL_GetError());
    return {};
  }
  entry.steps.emplace_back(step, region);
  return region;
}


// Draws one frame from start to end: resets the per-frame state, queues the commands in order,
// then either finishes the kept frame or submits straight to the target. What it leaves in the
// send buffers and replay fields is what Replay relies on.
void SdlPainter::Draw(const DrawList& list, const Letterbox& box) {
  box_ = box;
  // The count of rasterised pictures runs on across frames, while the other statistics start at
  // zero.
  const int rasterised = stats_.rasterised;
  stats_ = PaintStats{};
  stats_.rasterised = rasterised;
  base_ = {static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
           static_cast<int>(std::lround(box.contentW())), static_cast<int>(std::lround(box.contentH()))};
  texts_->BeginFrame();
  followResources();  // before anything of this frame is queued
  clipRects_.clear();
  // Entry 0 is the content area. It applies whenever the clip stack is empty and it bounds every
  // pushed clip, so nothing is drawn on the bars.
  clipRects_.push_back(base_);
  clipStack_.clear();
  // The send buffers are emptied here and not after sending, because Replay may send them again
  // until the next Draw.
  sends_.clear();
  sendVertices_.clear();
  sendIndices_.clear();
  sendClips_.clear();
  frameWhole_ = true;
  keptCleared_ = false;
  keeping_ = keepFrame_ && prepareKept(box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : list.commands) {
    std::visit(Overloaded{
                   [&](const DrawSprite& s) { sprite(s); },
                   [&](const DrawText& t) { text(t.text, t); },
                   [&](const DrawLine& l) { line(l); },
                   [&](const DrawRect& r) { rect(r); },
                   [&](const PushClip& c) { pushClip(c.rect); },
                   [&](const PopClip&) { popClip(); },
               },
               cmd);
  }
  // Assumes a full redraw; finishKept lowers it when a smaller area was enough.
  stats_.redrawnPixels = base_.w * base_.h;
  if (keeping_) {
    finishKept();
  } else {
    submit();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A frame cut in two by a mid-frame submit can still be replayed when it is kept, because the
  // texture holds the finished picture.
  replayable_ = frameWhole_ || keeping_;
  // Read after the commands have run, since laying out this frame's texts may itself have changed
  // the generation.
  replayTextGeneration_ = texts_->generation();
  replayBox_ = box;
  stats_.atlasPages = atlas_ ? atlas_->pages() : 0;
  stats_.ownTextures = atlas_ ? atlas_->ownTextures() : 0;
  stats_.textPages = texts_->pages();
}

// Shows the last frame again without its commands. False means that its textures, the window size
// or the scale may have changed, and the caller has to use Draw.
bool SdlPainter::Replay(const Letterbox& box) {
  if (!replayable_ || texts_->generation() != replayTextGeneration_ || box.outputW != replayBox_.outputW ||
      box.outputH != replayBox_.outputH || box.scale != replayBox_.scale)
    return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // When the frame went through the kept texture, the send buffers may cover no more than the
  // changed area, so the texture is copied. When it went straight to the window, the buffers hold
  // every batch and are sent from the first one.
  if (keeping_ && shownKept_) {
    if (!keptValid_) return false;
    showKept();
  } else {
    sendBatches(0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

// ---- the frame's items, batches and what is sent ----------------------------------------

namespace {

bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
  // A pixel of margin: shapes that only touch may still share a pixel once rounded.
  return a.x < b.x + b.w + 1 && b.x < a.x + a.w + 1 && a.y < b.y + b.h + 1 && b.y < a.y + a.h + 1;
}

bool contains(const SDL_FRect& outer, const SDL_FRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// How far back a draw looks for a batch of its texture, and how many of the draws in between
// it compares itself with, before it starts a batch of its own.
constexpr size_t kLookBackBatches = 48;
constexpr int kLookBackDraws = 384;
// Opaque draws remembered at once when looking for what they cover (the largest are kept).
constexpr size_t kOccluders = 16;

}  // namespace

// Equal rectangles share one index, so makeBatches can compare clips as plain integers, and draws
// under separate but equal clips can still join a batch.
int SdlPainter::clipIndex(const SDL_Rect& r) {
  for (size_t i = 0; i < clipRects_.size(); ++i) {
    const SDL_Rect& c = clipRects_[i];
    if (c.x == r.x && c.y == r.y && c.w == r.w && c.h == r.h) return static_cast<int>(i);
  }
  clipRects_.push_back(r);
  return static_cast<int>(clipRects_.size() - 1);
}

// A page is a texture with a known white texel, from the picture atlas or the text cache. Plain
// colours can be drawn through that texel and so share a batch with pictures or texts.
bool SdlPainter::isPage(SDL_Texture* tex) const {
  float u = 0, v = 0;
  return whiteTexel(tex, u, v);
}

bool SdlPainter::whiteTexel(SDL_Texture* tex, float& u, float& v) const {
  return tex && ((atlas_ && atlas_->WhiteTexel(tex, u, v)) || texts_->WhiteTexel(tex, u, v));
}

// The one way into the queue for every shape. The points must suit a fan from the first one, as a
// convex outline does. `solid`, if given, is the upright area that the shape fills completely;
// claiming too much there would cull draws that should show.
void SdlPainter::fan(SDL_Texture* tex, const Vertex2* pts, size_t n, SDL_Color c, const SDL_FRect* solid) {
  if (n < 3 || c.a == 0) return;
  const int clip = clipStack_.empty() ? 0 : clipStack_.back();
  const SDL_Rect& cr = clipRects_[static_cast<size_t>(clip)];
  float x0 = pts[0].pos.x, y0 = pts[0].pos.y, x1 = x0, y1 = y0;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, pts[i].pos.x);
    y0 = std::min(y0, pts[i].pos.y);
    x1 = std::max(x1, pts[i].pos.x);
    y1 = std::max(y1, pts[i].pos.y);
  }
  // Only what lies inside the clip can show.
  x0 = std::max(x0, static_cast<float>(cr.x));
  y0 = std::max(y0, static_cast<float>(cr.y));
  x1 = std::min(x1, static_cast<float>(cr.x + cr.w));
  y1 = std::min(y1, static_cast<float>(cr.y + cr.h));
  if (x1 <= x0 || y1 <= y0) {
    ++stats_.culled;
    return;
  }
  Item item;
  item.texture = tex;
  item.page = tex && isPage(tex);
  item.clip = clip;
  // Cut to the clip, so later overlap and cover tests compare what can be seen and not the full
  // shape.
  item.box = {x0, y0, x1 - x0, y1 - y0};
  // A solid area of 0 to 100 counts as 1 to 99, so an equally large draw underneath is not culled.
  // Shapes 2 pixels wide or less have no inside and hide nothing.
  if (solid && c.a == 255) {
    // Pixels along its edges may be shared once rounded: only the inside counts as covered.
    const float sx0 = std::max(solid->x, x0) + 1, sy0 = std::max(solid->y, y0) + 1;
    const float sx1 = std::min(solid->x + solid->w, x1) - 1, sy1 = std::min(solid->y + solid->h, y1) - 1;
    if (sx1 > sx0 && sy1 > sy0) {
      item.opaque = true;
      item.solid = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    }
  }
  item.firstVertex = static_cast<int>(vertices_.size());
  item.vertexCount = static_cast<int>(n);
  item.firstIndex = static_cast<int>(indices_.size());
  item.indexCount = static_cast<int>(3 * (n - 2));
  for (size_t i = 0; i < n; ++i)
    vertices_.push_back({{pts[i].pos.x, pts[i].pos.y}, c, {pts[i].uv.x, pts[i].uv.y}});
  // The indexes count from the item's own first vertex: four points give 0 1 2 and 0 2 3.
  // buildSends shifts them to the item's place in its batch.
  for (size_t i = 1; i + 1 < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(static_cast<int>(i));
    indices_.push_back(static_cast<int>(i) + 1);
  }
  items_.push_back(item);
}

// Sends the queue and empties it, at the end of a frame that is not kept or early when textures
// are about to go. Returns whether there was anything to send, which callers in the middle of a
// frame read as the frame having been cut.
bool SdlPainter::submit() {
  if (items_.empty()) return false;
  if (keeping_) {
    // Part of a frame that must go before its textures do: the kept frame is drawn anew.
    useKept(true);
    // Cleared at the first early submit of a frame and not again, so that later parts are painted
    // on top of earlier ones.
    if (!keptCleared_) clearKept(base_);
    keptCleared_ = true;
    keptValid_ = false;
  }
  cullCovered();
  makeBatches();
  // The buffers may still hold an earlier part of this frame, which has already been drawn;
  // sending starts behind it.
  const size_t firstSend = sends_.size();
  buildSends(nullptr);
  sendBatches(firstSend);
  if (keeping_) useKept(false);
  items_.clear();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  return true;
}

// Copies the batches into buffers that outlive the queue. With `within`, every clip is also cut to
// that area.
void SdlPainter::buildSends(const SDL_Rect* within) {
  // Each batch's items, in order, into one run of vertices and indexes.
  for (const Batch& b : batches_) {
    Send send;
    send.texture = b.texture;
    send.clip = static_cast<int>(sendClips_.size());
    send.firstVertex = static_cast<int>(sendVertices_.size());
    send.firstIndex = static_cast<int>(sendIndices_.size());
    float whiteU = 0, whiteV = 0;
    const bool white = b.page && whiteTexel(b.texture, whiteU, whiteV);
    for (int i = b.first; i >= 0; i = items_[static_cast<size_t>(i)].next) {
      const Item& it = items_[static_cast<size_t>(i)];
      // SDL is given a pointer to the batch's first vertex, so indexes count from there. For the
      // second quad of a batch the base is 4, and 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
      const int base = static_cast<int>(sendVertices_.size()) - send.firstVertex;
      for (int v = 0; v < it.vertexCount; ++v) {
        SDL_Vertex vx = vertices_[static_cast<size_t>(it.firstVertex + v)];
        // An untextured shape in a page's batch has all its corners on the white texel, so its
        // vertex colour comes through unchanged.
        if (!it.texture && white) vx.tex_coord = {whiteU, whiteV};
        sendVertices_.push_back(vx);
      }
      for (int k = 0; k < it.indexCount; ++k)
        sendIndices_.push_back(base + indices_[static_cast<size_t>(it.firstIndex + k)]);
    }
    send.vertexCount = static_cast<int>(sendVertices_.size()) - send.firstVertex;
    send.indexCount = static_cast<int>(sendIndices_.size()) - send.firstIndex;
    SDL_Rect clip = clipRects_[static_cast<size_t>(b.clip)];
    // A batch outside the area keeps its entry with an empty clip, so that sends and clips stay in
    // step.
    if (within && !SDL_IntersectRect(&clip, within, &clip)) clip = {within->x, within->y, 0, 0};
    sendClips_.push_back(clip);
    sends_.push_back(send);
  }
  stats_.drawCalls += static_cast<int>(batches_.size());
}

// ---- keeping the last frame -----------------------------------------------------------------

namespace {

// Mixes one word into a running hash. Order counts: the same words in another order give another
// signature.
std::uint64_t mixWord(std::uint64_t h, std::uint64_t w) {
  h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

}  // namespace

void SdlPainter::useKept(bool on) {
  SDL_SetRenderTarget(renderer_, on ? kept_ : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Blending is off so that the background replaces old pixels instead of mixing with them. The clip
// is set as well, since an earlier batch may have left a smaller one.
void SdlPainter::clearKept(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bg = ToSdlColor(background_);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Gets the texture ready for this output size. On false, Draw submits directly to the window for
// this frame and creation is tried again on the next one.
bool SdlPainter::prepareKept(const Letterbox& box) {
  const SDL_Rect& b = base_;
  if (b.x != keptBase_.x || b.y != keptBase_.y || b.w != keptBase_.w || b.h != keptBase_.h) keptValid_ = false;
  keptBase_ = b;
  if (kept_ && (keptW_ != box.outputW || keptH_ != box.outputH)) {
    SDL_DestroyTexture(kept_);
    kept_ = nullptr;
  }
  if (!kept_ && box.outputW > 0 && box.outputH > 0) {
    // As large as the whole output, bars included, so window coordinates apply inside it
    // unchanged.
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.outputW, box.outputH);
    keptW_ = box.outputW;
    keptH_ = box.outputH;
    keptValid_ = false;
    // A new texture has none of the old draws in it, so there is nothing left to compare with.
    lastSigns_.clear();
    lastBoxes_.clear();
  }
  if (!kept_) return false;
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  return true;
}

// Finds the pixels that differ from the last frame, as a rectangle inside base_, or an empty one
// when nothing changed. It also replaces the remembered frame with this one, so it must run
// exactly once for each kept frame.
SDL_Rect SdlPainter::changedArea() {
  // This frame's draws, each under a signature of everything that decides its pixels.
  signs_.clear();
  for (size_t k = 0; k < items_.size(); ++k) {
    const Item& it = items_[k];
    if (it.culled) continue;
    std::uint64_t h = mixWord(0, reinterpret_cast<std::uintptr_t>(it.texture));
    const SDL_Rect& c = clipRects_[static_cast<size_t>(it.clip)];
    h = mixWord(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32 | static_cast<std::uint32_t>(c.y));
    h = mixWord(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.w)) << 32 | static_cast<std::uint32_t>(c.h));
    h = mixWord(h, static_cast<std::uint64_t>(it.vertexCount) << 32 | static_cast<std::uint32_t>(it.indexCount));
    for (int v = 0; v < it.vertexCount; ++v) {
      const SDL_Vertex& vx = vertices_[static_cast<size_t>(it.firstVertex + v)];
      // A vertex is five 32-bit words: two for the position, one for the colour, two for the
      // texture coordinates. The assertion guards the raw copy should that layout change.
      std::uint32_t w[5];
      static_assert(sizeof(SDL_Vertex) == sizeof(w));
      std::memcpy(w, &vx, sizeof w);
      h = mixWord(h, static_cast<std::uint64_t>(w[0]) << 32 | w[1]);
      h = mixWord(h, static_cast<std::uint64_t>(w[2]) << 32 | w[3]);
      h = mixWord(h, w[4]);
    }
    signs_.push_back({h, static_cast<int>(k)});
  }
  // The last frame's draws matched in order: a draw found there after the one matched before
  // it shows the same pixels in the same order. The rest, new and gone, is the changed area.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto grow = [&](const SDL_FRect& b) {
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.w);
    y1 = std::max(y1, b.y + b.h);
  };
  matchedLast_.assign(lastBoxes_.size(), 0);
  int lastMatched = -1;
  for (const Sign& sign : signs_) {
    // The list is sorted by hash and then by index, so this finds the earliest equal draw after
    // the last match. With A B C before and A C B now, A and C match; B would need a place after
    // C, so both its old and new boxes count as changed.
    auto at = std::lower_bound(lastSigns_.begin(), lastSigns_.end(), Sign{sign.hash, lastMatched + 1},
                               [](const Sign& a, const Sign& b) { return a.hash != b.hash ? a.hash < b.hash : a.index < b.index; });
    if (at != lastSigns_.end() && at->hash == sign.hash) {
      matchedLast_[static_cast<size_t>(at->index)] = 1;
      lastMatched = at->index;
    } else {
      grow(items_[static_cast<size_t>(sign.index)].box);
    }
  }
  for (size_t i = 0; i < lastBoxes_.size(); ++i)
    if (!matchedLast_[i]) grow(lastBoxes_[i]);
  // Remembered for the next frame, by their order here.
  lastBoxes_.clear();
  // The index changes from a place in items_ to a place in lastBoxes_, because items_ is emptied
  // at the end of the frame.
  for (Sign& sign : signs_) {
    lastBoxes_.push_back(items_[static_cast<size_t>(sign.index)].box);
    sign.index = static_cast<int>(lastBoxes_.size() - 1);
  }
  lastSigns_.swap(signs_);
  std::sort(lastSigns_.begin(), lastSigns_.end(),
            [](const Sign& a, const Sign& b) { return a.hash != b.hash ? a.hash < b.hash : a.index < b.index; });
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  // Whole pixels, with one more all round for what rounding may touch.
  SDL_Rect area{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
  area.w = static_cast<int>(std::ceil(x1)) + 1 - area.x;
  area.h = static_cast<int>(std::ceil(y1)) + 1 - area.y;
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&area, &base_, &inside)) return {0, 0, 0, 0};
  return inside;
}

// Ends a kept frame. Either the changed area is repaired in the texture and the texture is shown,
// or, when more than half changed, the frame goes straight to the window.
void SdlPainter::finishKept() {
  // Done before the comparison, so a change entirely hidden under an opaque draw does not count as
  // one.
  cullCovered();
  // A texture dropped or a text page cleared may make the same draws look different.
  const long long textures = textureGeneration();
  // Called even where its result is replaced below, because it also records this frame for the
  // next comparison.
  SDL_Rect changed = changedArea();
  if (textures != lastTextureGeneration_ || keptCleared_) changed = base_;
  lastTextureGeneration_ = textures;
  // The changed area is enough only if the texture holds the previous frame complete and drawn
  // with the same textures; otherwise the whole content area is repainted.
  SDL_Rect area = keptValid_ && keptTextureGeneration_ == textures ? changed : base_;
  // Most of the screen changed: drawn straight to the window, cheaper than through the kept
  // frame, which then has to be drawn whole again before it is of use.
  const bool most = 2LL * changed.w * changed.h > 1LL * base_.w * base_.h;
  // Once part of this frame has gone into the kept texture, the rest must follow it there, however
  // much has changed.
  shownKept_ = !most || keptCleared_;
  if (!shownKept_) {
    makeBatches();
    buildSends(nullptr);
    sendBatches(0);
    keptValid_ = false;
  } else {
    useKept(true);
    if (area.w > 0 && area.h > 0) {
      // After an early submit the texture already holds the first part of this frame, which
      // clearing would wipe.
      if (!keptCleared_) clearKept(area);
      // Only what touches the changed area is drawn again, clipped to it.
      const SDL_FRect a{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                        static_cast<float>(area.h)};
      // Unchanged draws that touch the area are kept as well, because it was just cleared beneath
      // them. This has to come after changedArea, which skips culled items and would otherwise
      // take them for gone.
      for (Item& it : items_)
        if (!it.culled && !overlaps(it.box, a)) it.culled = true;
      makeBatches();
      const size_t firstSend = sends_.size();
      buildSends(&area);
      sendBatches(firstSend);
    }
    useKept(false);
    keptValid_ = true;
    keptTextureGeneration_ = textures;
    stats_.redrawnPixels = area.w * area.h;
    showKept();
  }
  items_.clear();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void SdlPainter::showKept() {
  SDL_RenderSetClipRect(renderer_, &base_);
  SDL_RenderCopy(renderer_, kept_, &base_, &base_);
}

// The queue is in painting order, so walking it backwards meets whatever lies on top first.
void SdlPainter::cullCovered() {
  // From the last draw back, with the largest opaque draws seen so far: whatever lies entirely
  // under one of them never shows.
  occluders_.clear();
  for (size_t k = items_.size(); k-- > 0;) {
    Item& it = items_[k];
    bool covered = false;
    for (const SDL_FRect& o : occluders_)
      if (contains(o, it.box)) {
        covered = true;
        break;
      }
    if (covered) {
      it.culled = true;
      ++stats_.culled;
      continue;
    }
    // Items culled above do not get here: a larger opaque draw already hides whatever they would
    // hide.
    if (!it.opaque) continue;
    const float area = it.solid.w * it.solid.h;
    if (occluders_.size() < kOccluders) {
      occluders_.push_back(it.solid);
      continue;
    }
    // With the list full, a new draw replaces the smallest one if it is larger. Dropping an
    // occluder can only miss a cull; it cannot hide something visible.
    auto smallest = std::min_element(occluders_.begin(), occluders_.end(), [](const SDL_FRect& a, const SDL_FRect& b) {
      return a.w * a.h < b.w * b.h;
    });
    if (smallest->w * smallest->h < area) *smallest = it.solid;
  }
}

// Groups draws to cut down on texture and clip changes while the picture stays the same. A draw
// may move back past others only if it overlaps none of them, so whatever overlaps keeps its
// painting order.
void SdlPainter::makeBatches() {
  batches_.clear();
  for (size_t k = 0; k < items_.size(); ++k) {
    Item& it = items_[k];
    if (it.culled) continue;
    // The latest batch this draw may join: one of its texture (or one a plain colour can join)
    // and clip, with nothing in between that it overlaps.
    int target = -1;
    // Counted over the draw's whole search, not per batch. Passing the limit counts as being
    // blocked, which costs an extra batch at worst.
    int compared = 0;
    const size_t stop = batches_.size() > kLookBackBatches ? batches_.size() - kLookBackBatches : 0;
    for (size_t b = batches_.size(); b-- > stop;) {
      Batch& batch = batches_[b];
      // Tested before any overlap: joining a batch appends the draw behind its items, so it may
      // lie on top of them.
      if (batch.clip == it.clip) {
        const bool same = batch.texture == it.texture;
        // A plain colour can join a page through its white texel, or another plain batch. In the
        // opposite case, a page's draw joins a plain batch, which then takes on that page's
        // texture. Textures that are not pages mix with nothing else.
        const bool plainIntoPage = !it.texture && (batch.page || !batch.texture);
        const bool pageOverPlain = !batch.texture && it.page;
        if (same || plainIntoPage || pageOverPlain) {
          target = static_cast<int>(b);
          break;
        }
      }
      // A quick test on the batch as a whole; its items are walked one by one only if the boxes
      // meet.
      if (!overlaps(batch.box, it.box)) continue;
      bool blocked = false;
      for (int i = batch.first; i >= 0 && !blocked; i = items_[static_cast<size_t>(i)].next)
        blocked = ++compared > kLookBackDraws || overlaps(items_[static_cast<size_t>(i)].box, it.box);
      if (blocked) break;
    }
    if (target < 0) {
      Batch batch;
      batch.texture = it.texture;
      batch.page = it.page;
      batch.clip = it.clip;
      batch.box = it.box;
      batch.first = batch.last = static_cast<int>(k);
      batches_.push_back(batch);
      continue;
    }
    Batch& batch = batches_[static_cast<size_t>(target)];
    if (!batch.texture && it.texture) {
      // Plain colours so far: they take this page's white block.
      batch.texture = it.texture;
      batch.page = true;
    }
    batch.box = unite(batch.box, it.box);
    // Items are chained by index and not moved, so items_ keeps the painting order that
    // cullCovered and changedArea depend on.
    items_[static_cast<size_t>(batch.last)].next = static_cast<int>(k);
    batch.last = static_cast<int>(k);
  }
}

// Sends the batches from `from` onwards. The clip is set for the first one and afterwards only
// when it differs from the one before.
void SdlPainter::sendBatches(size_t from) {
  const SDL_Rect* clip = nullptr;
  for (size_t k = from; k < sends_.size(); ++k) {
    const Send& s = sends_[k];
    const SDL_Rect& c = sendClips_[static_cast<size_t>(s.clip)];
    if (!clip || c.x != clip->x || c.y != clip->y || c.w != clip->w || c.h != clip->h) {
      SDL_RenderSetClipRect(renderer_, &c);
      clip = &c;
    }
    SDL_RenderGeometry(renderer_, s.texture, sendVertices_.data() + s.firstVertex, s.vertexCount,
                       sendIndices_.data() + s.firstIndex, s.indexCount);
  }
}

// Corners go round the outline in order. `solid` may be true only for an upright rectangle, since
// its area is taken from two opposite corners; a slanted quad would claim pixels it does not
// cover.
void SdlPainter::quadPx(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col, bool solid) {
  const Vertex2 pts[4] = {{a, {}}, {b, {}}, {c, {}}, {d, {}}};
  if (!solid) {
    fan(nullptr, pts, 4, col);
    return;
  }
  // An upright rectangle (a, c opposite corners).
  const SDL_FRect area{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
  fan(nullptr, pts, 4, col, &area);
}

// Points beyond the eightieth are dropped to fit the fixed buffer.
void SdlPainter::polygonLogical(const Vec2* pts, size_t n, Color c) {
  constexpr size_t kMax = 80;
  Vertex2 px[kMax];
  n = std::min(n, kMax);
  for (size_t i = 0; i < n; ++i) px[i] = {box_.ToPixel(pts[i]), {}};
  fan(nullptr, px, n, ToSdlColor(c));
}

// The corner count follows the radius in pixels, while the points themselves stay in logical units
// for polygonLogical to convert. scratch_ is overwritten by each call.
void SdlPainter::discLogical(Vec2 centre, float radius, Color c) {
  CirclePoints(centre, radius, circleSegments(radius * box_.scale), scratch_);
  polygonLogical(scratch_.data(), scratch_.size(), c);
}

// Logical y points up and pixel y down, so the top-left corner comes from y + h.
void SdlPainter::pushClip(const Rect& r) {
  Vec2 tl = box_.ToPixel({r.x, r.y + r.h});
  Vec2 br = box_.ToPixel({r.x + r.w, r.y});
  SDL_Rect want{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)), 0, 0};
  // Both edges are rounded, not the size, so that neighbouring clips meet without a gap: edges at
  // 10.4 and 20.6 give 10 to 21, a width of 11.
  want.w = static_cast<int>(std::lround(br.x)) - want.x;
  want.h = static_cast<int>(std::lround(br.y)) - want.y;
  const SDL_Rect outer = clipRects_[static_cast<size_t>(clipStack_.empty() ? 0 : clipStack_.back())];
  SDL_Rect inside{};
  // An empty clip is still pushed, so that the matching pop stays balanced; fan() culls whatever
  // is drawn under it.
  if (!SDL_IntersectRect(&outer, &want, &inside)) inside = {outer.x, outer.y, 0, 0};
  clipStack_.push_back(clipIndex(inside));
}

void SdlPainter::popClip() {
  if (clipStack_.empty()) return;  // an unmatched pop is ignored
  clipStack_.pop_back();
}

// ---- commands -----------------------------------------------------------------------------

void SdlPainter::sprite(const DrawSprite& s) {
  if (s.rect.w <= 0 || s.rect.h <= 0) return;
  // A picture the collectors know is absent, or one that fails to load here, gets its
  // placeholder; no picture at all is a plain tinted quad.
  AtlasRegion pic;
  if (!s.missing && !s.sprite.empty()) pic = PictureFor(s.sprite, s.rect.w * box_.scale, s.rect.h * box_.scale);
  if (s.missing && !s.sprite.empty() && !logged_.count(s.sprite)) logOnce(s.sprite, "picture missing: " + s.sprite + " (drawn as a placeholder)");
  if (s.missing || (!s.sprite.empty() && !pic.texture)) {
    ++stats_.placeholders;
    placeholder(s);
    return;
  }
  if (pic.texture) ++stats_.pictures;
  SDL_Texture* tex = pic.texture;
  // v runs down the texture while the fill's unit square runs up, hence the 1 - uv.y below: the
  // top-left corner (0, 1) lands on (u0, v0).
  const float du = pic.u1 - pic.u0, dv = pic.v1 - pic.v0;
  const FillShape local = FillPolygon(s.fill, s.fillAmount, s.fillOrigin, s.fillClockwise);
  if (local.empty()) return;
  const Vec2 centre{s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 2};
  const float rad = s.rotation * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Two more than a fill shape can hold, for the centre and the repeated first corner of a turned
  // quad.
  Vertex2 pts[FillShape::kCapacity + 2];
  size_t n = 0;
  if (s.rotation != 0 && local.size() == 4) n = 1;  // room for the centre, see below
  for (Vec2 uv : local) {
    // The fill is cut in the sprite's own space; mirroring and rotation then move it.
    Vec2 p{s.rect.x + (s.mirror ? 1 - uv.x : uv.x) * s.rect.w, s.rect.y + uv.y * s.rect.h};
    if (s.rotation != 0) {
      Vec2 d = p - centre;
      p = {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    }
    // The unit square's texture coordinates mapped onto the picture's part of its texture.
    pts[n++] = {box_.ToPixel(p), {pic.u0 + uv.x * du, pic.v0 + (1 - uv.y) * dv}};
  }
  if (s.rotation != 0 && local.size() == 4) {
    // Fan a turned quad from its centre: SDL's software renderer takes two triangles that
    // make an upright rectangle for an unturned copy, which loses quarter turns.
    pts[0] = {(pts[1].pos + pts[3].pos) * 0.5f, (pts[1].uv + pts[3].uv) * 0.5f};
    // The first corner again closes the fan: six points make four triangles around the centre.
    pts[n++] = pts[1];
  }
  // An upright, whole, fully opaque picture (or plain quad) hides what it is drawn over.
  const bool solid = s.rotation == 0 && s.fill == FillMethod::None && (!tex || pic.opaque);
  if (!solid) {
    fan(tex, pts, n, ToSdlColor(s.tint));
    return;
  }
  const Vec2 a = box_.ToPixel({s.rect.x, s.rect.y + s.rect.h}), b = box_.ToPixel({s.rect.x + s.rect.w, s.rect.y});
  const SDL_FRect area{a.x, a.y, b.x - a.x, b.y - a.y};
  fan(tex, pts, n, ToSdlColor(s.tint), &area);
}

// Fits a text into a box, counting each character as wide as the font size. Ten characters in 50 x
// 50 would get 4.6 on one line, so they wrap at sqrt(2500 * 0.45 / 10), about 10.6, if maxSize
// allows it.
void SdlPainter::label(std::string_view str, Rect r, float maxSize, Color color, bool outline) {
  if (str.empty() || r.w * box_.scale < 6 || r.h * box_.scale < 6) return;
  const float n = static_cast<float>(std::max<size_t>(Utf8Length(str), 1));
  float size = std::min({maxSize, r.h * 0.8f, r.w * 0.92f / n});
  bool wrap = false;
  if (size < 10 && n > 1) {
    // Too small on one line: let it wrap over the box instead.
    size = std::min({maxSize, r.h * 0.8f, std::sqrt(r.w * r.h * 0.45f / n)});
    wrap = true;
  }
  DrawText t;
  t.rect = r;
  t.fontSize = std::max(size, 6.0f);
  t.color = color;
  t.outline = outline;
  t.outlineColor = Color{0, 0, 0, color.a};
  t.wrap = wrap;
  text(str, t);
}

void SdlPainter::placeholder(const DrawSprite& s) {
  const Rect& r = s.rect;
  const Color c = mul(s.placeholderColor, s.tint);
  if (c.a <= 0) return;
  const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  switch (s.placeholder) {
    case Placeholder::Box: {
      // A tinted image's colour is what its designer chose for it, so the box shows that;
      // an untinted one shows the placeholder colour.
      const bool tinted = s.tint.r != 1 || s.tint.g != 1 || s.tint.b != 1;
      const Color box = tinted ? Color{s.tint.r, s.tint.g, s.tint.b, c.a} : c;
      const FillShape local = FillPolygon(s.fill, s.fillAmount, s.fillOrigin, s.fillClockwise);
      Vec2 pts[FillShape::kCapacity];
      size_t n = 0;
      for (Vec2 uv : local) pts[n++] = {r.x + uv.x * r.w, r.y + uv.y * r.h};
      polygonLogical(pts, n, box);
      // A partly filled box is left without border and name, so the cut shape itself stays
      // readable.
      if (s.fill != FillMethod::None) break;
      rect({r, shade(box, 0.55f), false});
      // The name sits small in the top-left corner, clear of the middle where a control's
      // own text goes.
      const float size = std::min(r.h * 0.22f, 13.0f);
      // A box 30 high would give the name a size of 6.6, so it gets none; at 40 high it gets 8.8.
      if (s.label.empty() || size < 7 || size * box_.scale < 6) break;
      DrawText t;
      t.rect = {r.x + 3, r.y, r.w - 6, r.h - 2};
      t.fontSize = size;
      t.color = contrastOn(box);
      t.color.a *= 0.8f;
      t.halign = HAlign::Left;
      t.valign = VAlign::Top;
      t.wrap = false;
      // The clip has to be on the stack when the text is queued, because fan() records it with the
      // item. It stops a long name from running out of the box.
      pushClip(r);
      text(s.label, t);
      popClip();
      break;
    }
    case Placeholder::Block: {
      // A 2:1 isometric block standing on the rectangle's bottom edge (a pixel in, so that
      // its outline stays inside).
      const float inset = 1.0f / box_.scale;
      // The block is 0.3 w of side plus 0.5 w of top face, 0.8 w high in all, hence the division.
      // A 100 x 100 rectangle is limited by its width, and the block stands about 80 high.
      const float w = std::min(r.w, r.h / 0.8f) - 2 * inset;
      const float d = w / 2, side = w * 0.3f;
      const float cx = centre.x, bottom = r.y + inset;
      const Vec2 top{cx, bottom + side + d}, left{cx - w / 2, bottom + side + d / 2},
          right{cx + w / 2, bottom + side + d / 2}, front{cx, bottom + side};
      const Vec2 down{0, side};
      const Vec2 leftFace[] = {left - down, front - down, front, left};
      const Vec2 rightFace[] = {front - down, right - down, right, front};
      const Vec2 topFace[] = {front, right, top, left};
      polygonLogical(leftFace, 4, shade(c, 0.72f));
      polygonLogical(rightFace, 4, shade(c, 0.5f));
      polygonLogical(topFace, 4, c);
      // The footprint's tiles on the top face.
      const int n = std::clamp(s.footprint, 1, 16);
      const Color grid = shade(c, 0.6f);
      for (int i = 1; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        const Vec2 a[] = {left + (front - left) * f, top + (right - top) * f};
        const Vec2 b[] = {front + (right - front) * f, left + (top - left) * f};
        linePoints(a, 2, 1, grid);
        linePoints(b, 2, 1, grid);
      }
      // One stroke round the top face, ending with the edge down the front.
      const Vec2 outline[] = {front, right, top, left, front, front - down};
      linePoints(outline, 6, 1, shade(c, 0.35f));
      label(s.label, {left.x + w * 0.12f, front.y + d * 0.15f, w * 0.76f, d * 0.7f}, 18,
            Color{1, 1, 1, c.a}, true);
      break;
    }
    case Placeholder::Token: {
      const float rad = std::min(r.w, r.h) / 2;
      discLogical(centre, rad, shade(c, 0.4f));
      discLogical(centre, rad * 0.86f, c);
      // Half the diagonal of this square is about 0.92 of the radius, so its corners stay within
      // the outer disc.
      const float side = rad * 1.3f;
      label(s.label, {centre.x - side / 2, centre.y - side / 2, side, side}, 20,
            Color{1, 1, 1, c.a}, true);
      break;
    }
    case Placeholder::Disc: {
      const float rad = std::min(r.w, r.h) / 2;
      discLogical(centre, rad, c);
      const float side = rad * 1.3f;
      // One character with a high size limit, so it grows with the disc.
      label(FirstCharacterView(s.label), {centre.x - side / 2, centre.y - side / 2, side, side}, 200,
            Color{1, 1, 1, c.a}, true);
      break;
    }
  }
}

void SdlPainter::text(std::string_view str, const DrawText& t) {
  if (str.empty() || t.color.a <= 0 || !fonts_->ok()) return;
  // Texts are rendered at their final pixel size instead of being scaled, so a new window scale
  // asks for new renderings.
  const int size = static_cast<int>(std::lround(t.fontSize * box_.scale));
  if (size < 3) return;
  const Vec2 tl = box_.ToPixel({t.rect.x, t.rect.y + t.rect.h});
  const float rw = t.rect.w * box_.scale, rh = t.rect.h * box_.scale;
  // Holds what decides the rendered pixels. A plain text's colour is absent, so recolouring or
  // fading it reuses the same texture; an outlined one has both colours baked in.
  TextKey key;
  key.text = str;
  key.pixelSize = size;
  key.wrapWidth = t.wrap && t.rect.w > 0 ? static_cast<int>(std::floor(t.rect.w * box_.scale)) : 0;
  key.align = t.halign == HAlign::Left ? 0 : (t.halign == HAlign::Center ? 1 : 2);
  if (t.outline) {
    // About a fourteenth of the size and at least one pixel: 28 gives 2, 10 gives 1.
    key.outline = std::max(1, static_cast<int>(std::lround(size / 14.0f)));
    key.fill = packRgb(t.color);
    key.outlineColor = packRgb(t.outlineColor);
  }
  TextCache::Block block = texts_->Get(key);
  if (!block.texture) return;

  float x = tl.x, y = tl.y;
  const float bw = static_cast<float>(block.w), bh = static_cast<float>(block.h);
  // A block wider than its rectangle gives a negative offset here and sticks out equally on both
  // sides.
  if (t.halign == HAlign::Center) x += (rw - bw) / 2;
  if (t.halign == HAlign::Right) x += rw - bw;
  if (t.valign == VAlign::Middle) y += (rh - bh) / 2;
  if (t.valign == VAlign::Bottom) y += rh - bh;
  // On whole pixels each texel meets one screen pixel, which keeps the glyphs sharp.
  x = std::round(x);
  y = std::round(y);
  // Plain text is rendered white and takes its colour here; outlined text has its colours.
  SDL_Color c = t.outline ? SDL_Color{255, 255, 255, ToSdlColor(t.color).a} : ToSdlColor(t.color);
  const Vertex2 quad[4] = {{{x, y}, {block.u0, block.v0}},
                           {{x + bw, y}, {block.u1, block.v0}},
                           {{x + bw, y + bh}, {block.u1, block.v1}},
                           {{x, y + bh}, {block.u0, block.v1}}};
  fan(block.texture, quad, 4, c);
}

// Measures at the rounded pixel size that text() uses and converts back: at scale 2, a size of
// 10.2 is measured at 20 pixels, and a width of 90 returns 45. A scale of 0 or less counts as 1.
float SdlPainter::MeasureLine(std::string_view str, float fontSize) {
  const float scale = box_.scale > 0 ? box_.scale : 1.0f;
  const int size = static_cast<int>(std::lround(fontSize * scale));
  if (str.empty() || size < 3 || !fonts_->ok()) return 0;
  return static_cast<float>(fonts_->Width(str, std::clamp(size, 4, 400))) / scale;
}

void SdlPainter::line(const DrawLine& l) { linePoints(l.points.data(), l.points.size(), l.width, l.color); }

void SdlPainter::linePoints(const Vec2* points, size_t count, float width, Color color) {
  if (count < 2 || color.a <= 0) return;
  // Lines are at least one pixel wide, however small the scale.
  const float half = std::max(width * box_.scale, 1.0f) / 2;
  const SDL_Color col = ToSdlColor(color);
  Vec2 prev = box_.ToPixel(points[0]);
  for (size_t i = 0; i + 1 < count; ++i) {
    const Vec2 next = box_.ToPixel(points[i + 1]);
    Vec2 d = next - prev;
    float len = d.Length();
    // Repeated points have no direction, and dividing by their length would break the normal.
    if (len >= 1e-4f) {
      // At right angles to the segment and half the width long: a segment along x with half = 2
      // becomes a quad 4 pixels high.
      Vec2 n{-d.y / len * half, d.x / len * half};
      quadPx(prev + n, next + n, next - n, prev - n, col);
    }
    prev = next;
  }
  // Round joints keep thick bends closed.
  if (half >= 1.5f) {
    for (size_t i = 1; i + 1 < count; ++i) {
      // Centre and radius are in pixels here, so the ring goes directly to fan() and not through
      // polygonLogical. Only inner points get one; the line's ends stay flat.
      CirclePoints(box_.ToPixel(points[i]), half, circleSegments(half), scratch_);
      constexpr size_t kMax = 80;
      Vertex2 ring[kMax];
      const size_t n = std::min(scratch_.size(), kMax);
      for (size_t k = 0; k < n; ++k) ring[k] = {scratch_[k], {}};
      fan(nullptr, ring, n, col);
    }
  }
}

void SdlPainter::rect(const DrawRect& r) {
  if (r.rect.w <= 0 || r.rect.h <= 0 || r.color.a <= 0) return;
  const SDL_Color col = ToSdlColor(r.color);
  Vec2 tl = box_.ToPixel({r.rect.x, r.rect.y + r.rect.h});
  Vec2 br = box_.ToPixel({r.rect.x + r.rect.w, r.rect.y});
  if (r.filled) {
    // Passed as solid, so an opaque filled rectangle can cull what lies beneath it.
    quadPx(tl, {br.x, tl.y}, br, {tl.x, br.y}, col, true);
    return;
  }
  // Border thickness in whole pixels: a scale of 1.6 gives 2, and 0.4 still gives 1.
  const float t = std::max(1.0f, std::round(box_.scale));
  quadPx(tl, {br.x, tl.y}, {br.x, tl.y + t}, {tl.x, tl.y + t}, col);
  quadPx({tl.x, br.y - t}, {br.x, br.y - t}, br, {tl.x, br.y}, col);
  // The side strips start below the top one and stop above the bottom one, so a translucent border
  // is not blended twice at its corners.
  quadPx({tl.x, tl.y + t}, {tl.x + t, tl.y + t}, {tl.x + t, br.y - t}, {tl.x, br.y - t}, col);
  quadPx({br.x - t, tl.y + t}, {br.x, tl.y + t}, {br.x, br.y - t}, {br.x - t, br.y - t}, col);
}

}  // namespace engine
