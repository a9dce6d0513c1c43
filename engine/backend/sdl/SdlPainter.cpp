#include "engine/backend/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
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
  static int generation = 0;
  return generation;
}

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
float luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
Color contrastOn(Color c) {
  return luminance(c) > 0.55f ? Color{0.08f, 0.08f, 0.08f, c.a} : Color{1, 1, 1, c.a};
}

std::uint32_t packRgb(Color c) {
  auto b = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

int circleSegments(float radiusPx) {
  return std::clamp(static_cast<int>(radiusPx * 0.6f) + 10, 12, 72);
}

}  // namespace

SDL_Color ToSdlColor(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, const PainterOptions& options)
    : renderer_(renderer) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Resources::AddCacheClearer([] { ++resourceGeneration(); });
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  atlas_ = std::make_unique<PictureAtlas>(renderer_, options.atlasPageSize, 2, options.atlasMaxPages);
  if (TTF_Init() != 0) DevLog::Error(std::string("text disabled: TTF_Init: ") + TTF_GetError());
  std::vector<std::string> missing;
  const std::vector<FontChoice> chain = FindFontChain(options.fontFile, &fontNotes_, &missing);
  fonts_ = std::make_unique<FontChain>(chain);
  if (chain.empty()) DevLog::Error("no font with Chinese glyphs found; texts are not drawn. Tried:\n" + fontNotes_);
  else
    for (const std::string& line : missing) {
      SDL_Log("kiva: %s", line.c_str());
      DevLog::Log(line);
    }
  texts_ = std::make_unique<TextCache>(renderer_, fonts_.get(), options.maxCachedTexts,
                                       options.maxCachedTextBytes);
}

SdlPainter::~SdlPainter() {
  texts_.reset();
  DropTextures();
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

int SdlPainter::SizeStep(float pixels) {
  for (int step : kSizeSteps)
    if (pixels <= static_cast<float>(step)) return step;
  return kSizeSteps[std::size(kSizeSteps) - 1];
}

void SdlPainter::dropPictures() {
  flush();
  batchTexture_ = nullptr;
  pictures_.clear();
  if (atlas_) atlas_->Clear();
}

void SdlPainter::DropTextures() {
  dropPictures();
  if (texts_) texts_->Clear();
}

void SdlPainter::logOnce(const std::string& path, const std::string& message) {
  if (logged_.insert(path).second) DevLog::Error(message);
}

SdlPainter::PictureEntry& SdlPainter::entryOf(const std::string& path) {
  if (resourceGeneration_ != resourceGeneration()) {
    // Other files now: everything is loaded and reported anew.
    dropPictures();
    logged_.clear();
    resourceGeneration_ = resourceGeneration();
  }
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
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      entry.bitmap = ext != ".svg";
      if (!entry.bitmap)
        if (auto size = PictureFileSize(entry.file)) entry.aspect = size->x / size->y;
    }
  }
  return entry;
}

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

AtlasRegion SdlPainter::Picture(const std::string& path, float pixels) {
  PictureEntry& entry = entryOf(path);
  if (entry.failed) return {};
  const int step = entry.bitmap ? 0 : SizeStep(pixels);
  for (const auto& [s, region] : entry.steps)
    if (s == step) return region;

  SDL_Surface* surface = nullptr;
  std::string why;
  if (entry.bitmap) {
    surface = IMG_Load(entry.file.string().c_str());
    if (!surface) why = IMG_GetError();
  } else if (auto bytes = ReadFileBytes(entry.file, kMaxMediaFileBytes, &why)) {
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
      // Fits the step on both sides, so the longer side is the step and the aspect is kept.
      surface = IMG_LoadSizedSVG_RW(rw, step, step);
      SDL_RWclose(rw);
      if (surface) ++stats_.rasterised;
    }
    if (!surface) why = IMG_GetError();
  }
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
    for (auto& [p, e] : pictures_) e.steps.clear();
    flush();
    batchTexture_ = nullptr;
    atlas_->Clear();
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

void SdlPainter::Draw(const DrawList& list, const Letterbox& box) {
  box_ = box;
  const int rasterised = stats_.rasterised;
  stats_ = PaintStats{};
  stats_.rasterised = rasterised;
  base_ = {static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
           static_cast<int>(std::lround(box.contentW())), static_cast<int>(std::lround(box.contentH()))};
  clips_.clear();
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : list.commands) {
    std::visit(Overloaded{
                   [&](const DrawSprite& s) { sprite(s); },
                   [&](const DrawText& t) { text(t); },
                   [&](const DrawLine& l) { line(l); },
                   [&](const DrawRect& r) { rect(r); },
                   [&](const PushClip& c) { pushClip(c.rect); },
                   [&](const PopClip&) { popClip(); },
               },
               cmd);
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  stats_.atlasPages = atlas_ ? atlas_->pages() : 0;
  stats_.ownTextures = atlas_ ? atlas_->ownTextures() : 0;
}

// ---- batching -----------------------------------------------------------------------------

void SdlPainter::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
  }
  vertices_.clear();
  indices_.clear();
}

void SdlPainter::fan(SDL_Texture* tex, const std::vector<Vertex2>& pts, SDL_Color c) {
  if (pts.size() < 3 || c.a == 0) return;
  const SDL_Rect& clip = clips_.empty() ? base_ : clips_.back();
  if (clip.w <= 0 || clip.h <= 0) return;
  // Plain geometry drawn while an atlas page is the batch's texture takes the page's white
  // block, so that it joins the batch instead of breaking it.
  float whiteU = 0, whiteV = 0;
  const bool white = !tex && atlas_ && atlas_->WhiteTexel(batchTexture_, whiteU, whiteV);
  if (white) tex = batchTexture_;
  if (tex != batchTexture_) {
    flush();
    batchTexture_ = tex;
  }
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex2& p : pts)
    vertices_.push_back({{p.pos.x, p.pos.y}, c, white ? SDL_FPoint{whiteU, whiteV} : SDL_FPoint{p.uv.x, p.uv.y}});
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    indices_.push_back(first);
    indices_.push_back(first + static_cast<int>(i));
    indices_.push_back(first + static_cast<int>(i) + 1);
  }
}

void SdlPainter::quadPx(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col) {
  fan(nullptr, {{a, {}}, {b, {}}, {c, {}}, {d, {}}}, col);
}

void SdlPainter::polygonLogical(const std::vector<Vec2>& pts, Color c) {
  std::vector<Vertex2> px;
  px.reserve(pts.size());
  for (Vec2 p : pts) px.push_back({box_.ToPixel(p), {}});
  fan(nullptr, px, ToSdlColor(c));
}

void SdlPainter::discLogical(Vec2 centre, float radius, Color c) {
  polygonLogical(CirclePoints(centre, radius, circleSegments(radius * box_.scale)), c);
}

void SdlPainter::applyClip() {
  flush();
  const SDL_Rect& clip = clips_.empty() ? base_ : clips_.back();
  if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::pushClip(const Rect& r) {
  Vec2 tl = box_.ToPixel({r.x, r.y + r.h});
  Vec2 br = box_.ToPixel({r.x + r.w, r.y});
  SDL_Rect want{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)), 0, 0};
  want.w = static_cast<int>(std::lround(br.x)) - want.x;
  want.h = static_cast<int>(std::lround(br.y)) - want.y;
  const SDL_Rect& outer = clips_.empty() ? base_ : clips_.back();
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&outer, &want, &inside)) inside = {outer.x, outer.y, 0, 0};
  clips_.push_back(inside);
  applyClip();
}

void SdlPainter::popClip() {
  if (clips_.empty()) return;  // an unmatched pop is ignored
  clips_.pop_back();
  applyClip();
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
  const float du = pic.u1 - pic.u0, dv = pic.v1 - pic.v0;
  std::vector<Vec2> local = FillPolygon(s.fill, s.fillAmount, s.fillOrigin, s.fillClockwise);
  if (local.empty()) return;
  const Vec2 centre{s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 2};
  const float rad = s.rotation * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  std::vector<Vertex2> pts;
  pts.reserve(local.size());
  for (Vec2 uv : local) {
    // The fill is cut in the sprite's own space; mirroring and rotation then move it.
    Vec2 p{s.rect.x + (s.mirror ? 1 - uv.x : uv.x) * s.rect.w, s.rect.y + uv.y * s.rect.h};
    if (s.rotation != 0) {
      Vec2 d = p - centre;
      p = {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    }
    // The unit square's texture coordinates mapped onto the picture's part of its texture.
    pts.push_back({box_.ToPixel(p), {pic.u0 + uv.x * du, pic.v0 + (1 - uv.y) * dv}});
  }
  if (s.rotation != 0 && pts.size() == 4) {
    // Fan a turned quad from its centre: SDL's software renderer takes two triangles that
    // make an upright rectangle for an unturned copy, which loses quarter turns.
    Vertex2 mid{(pts[0].pos + pts[2].pos) * 0.5f, (pts[0].uv + pts[2].uv) * 0.5f};
    pts.insert(pts.begin(), mid);
    pts.push_back(pts[1]);
  }
  fan(tex, pts, ToSdlColor(s.tint));
}

void SdlPainter::label(const std::string& str, Rect r, float maxSize, Color color, bool outline) {
  if (str.empty() || r.w * box_.scale < 6 || r.h * box_.scale < 6) return;
  const float n = static_cast<float>(std::max<size_t>(DecodeUtf8(str).size(), 1));
  float size = std::min({maxSize, r.h * 0.8f, r.w * 0.92f / n});
  bool wrap = false;
  if (size < 10 && n > 1) {
    // Too small on one line: let it wrap over the box instead.
    size = std::min({maxSize, r.h * 0.8f, std::sqrt(r.w * r.h * 0.45f / n)});
    wrap = true;
  }
  DrawText t;
  t.text = str;
  t.rect = r;
  t.fontSize = std::max(size, 6.0f);
  t.color = color;
  t.outline = outline;
  t.outlineColor = Color{0, 0, 0, color.a};
  t.wrap = wrap;
  text(t);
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
      std::vector<Vec2> local = FillPolygon(s.fill, s.fillAmount, s.fillOrigin, s.fillClockwise);
      std::vector<Vec2> pts;
      for (Vec2 uv : local) pts.push_back({r.x + uv.x * r.w, r.y + uv.y * r.h});
      polygonLogical(pts, box);
      if (s.fill != FillMethod::None) break;
      rect({r, shade(box, 0.55f), false});
      // The name sits small in the top-left corner, clear of the middle where a control's
      // own text goes.
      const float size = std::min(r.h * 0.22f, 13.0f);
      if (s.label.empty() || size < 7 || size * box_.scale < 6) break;
      DrawText t;
      t.text = s.label;
      t.rect = {r.x + 3, r.y, r.w - 6, r.h - 2};
      t.fontSize = size;
      t.color = contrastOn(box);
      t.color.a *= 0.8f;
      t.halign = HAlign::Left;
      t.valign = VAlign::Top;
      t.wrap = false;
      pushClip(r);
      text(t);
      popClip();
      break;
    }
    case Placeholder::Block: {
      // A 2:1 isometric block standing on the rectangle's bottom edge (a pixel in, so that
      // its outline stays inside).
      const float inset = 1.0f / box_.scale;
      const float w = std::min(r.w, r.h / 0.8f) - 2 * inset;
      const float d = w / 2, side = w * 0.3f;
      const float cx = centre.x, bottom = r.y + inset;
      const Vec2 top{cx, bottom + side + d}, left{cx - w / 2, bottom + side + d / 2},
          right{cx + w / 2, bottom + side + d / 2}, front{cx, bottom + side};
      const Vec2 down{0, side};
      polygonLogical({left - down, front - down, front, left}, shade(c, 0.72f));
      polygonLogical({front - down, right - down, right, front}, shade(c, 0.5f));
      polygonLogical({front, right, top, left}, c);
      // The footprint's tiles on the top face.
      const int n = std::clamp(s.footprint, 1, 16);
      const Color grid = shade(c, 0.6f);
      for (int i = 1; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        line({{left + (front - left) * f, top + (right - top) * f}, 1, grid});
        line({{front + (right - front) * f, left + (top - left) * f}, 1, grid});
      }
      line({{front, right, top, left, front, front - down}, 1, shade(c, 0.35f)});
      label(s.label, {left.x + w * 0.12f, front.y + d * 0.15f, w * 0.76f, d * 0.7f}, 18,
            Color{1, 1, 1, c.a}, true);
      break;
    }
    case Placeholder::Token: {
      const float rad = std::min(r.w, r.h) / 2;
      discLogical(centre, rad, shade(c, 0.4f));
      discLogical(centre, rad * 0.86f, c);
      const float side = rad * 1.3f;
      label(s.label, {centre.x - side / 2, centre.y - side / 2, side, side}, 20,
            Color{1, 1, 1, c.a}, true);
      break;
    }
    case Placeholder::Disc: {
      const float rad = std::min(r.w, r.h) / 2;
      discLogical(centre, rad, c);
      const float side = rad * 1.3f;
      label(FirstCharacter(s.label), {centre.x - side / 2, centre.y - side / 2, side, side}, 200,
            Color{1, 1, 1, c.a}, true);
      break;
    }
  }
}

void SdlPainter::text(const DrawText& t) {
  if (t.text.empty() || t.color.a <= 0 || !fonts_->ok()) return;
  const int size = static_cast<int>(std::lround(t.fontSize * box_.scale));
  if (size < 3) return;
  TextKey key;
  key.text = t.text;
  key.pixelSize = size;
  key.wrapWidth = t.wrap && t.rect.w > 0 ? static_cast<int>(std::floor(t.rect.w * box_.scale)) : 0;
  key.align = t.halign == HAlign::Left ? 0 : (t.halign == HAlign::Center ? 1 : 2);
  if (t.outline) {
    key.outline = std::max(1, static_cast<int>(std::lround(size / 14.0f)));
    key.fill = packRgb(t.color);
    key.outlineColor = packRgb(t.outlineColor);
  }
  TextCache::Block block = texts_->Get(key);
  if (!block.texture) return;

  const Vec2 tl = box_.ToPixel({t.rect.x, t.rect.y + t.rect.h});
  const float rw = t.rect.w * box_.scale, rh = t.rect.h * box_.scale;
  float x = tl.x, y = tl.y;
  const float bw = static_cast<float>(block.w), bh = static_cast<float>(block.h);
  if (t.halign == HAlign::Center) x += (rw - bw) / 2;
  if (t.halign == HAlign::Right) x += rw - bw;
  if (t.valign == VAlign::Middle) y += (rh - bh) / 2;
  if (t.valign == VAlign::Bottom) y += rh - bh;
  x = std::round(x);
  y = std::round(y);
  // Plain text is rendered white and takes its colour here; outlined text has its colours.
  SDL_Color c = t.outline ? SDL_Color{255, 255, 255, ToSdlColor(t.color).a} : ToSdlColor(t.color);
  fan(block.texture,
      {{{x, y}, {0, 0}}, {{x + bw, y}, {1, 0}}, {{x + bw, y + bh}, {1, 1}}, {{x, y + bh}, {0, 1}}}, c);
}

float SdlPainter::MeasureLine(std::string_view str, float fontSize) {
  const float scale = box_.scale > 0 ? box_.scale : 1.0f;
  const int size = static_cast<int>(std::lround(fontSize * scale));
  if (str.empty() || size < 3 || !fonts_->ok()) return 0;
  return static_cast<float>(fonts_->Width(str, std::clamp(size, 4, 400))) / scale;
}

void SdlPainter::line(const DrawLine& l) {
  if (l.points.size() < 2 || l.color.a <= 0) return;
  const float half = std::max(l.width * box_.scale, 1.0f) / 2;
  const SDL_Color col = ToSdlColor(l.color);
  std::vector<Vec2> px;
  px.reserve(l.points.size());
  for (Vec2 p : l.points) px.push_back(box_.ToPixel(p));
  for (size_t i = 0; i + 1 < px.size(); ++i) {
    Vec2 d = px[i + 1] - px[i];
    float len = d.Length();
    if (len < 1e-4f) continue;
    Vec2 n{-d.y / len * half, d.x / len * half};
    quadPx(px[i] + n, px[i + 1] + n, px[i + 1] - n, px[i] - n, col);
  }
  // Round joints keep thick bends closed.
  if (half >= 1.5f) {
    for (size_t i = 1; i + 1 < px.size(); ++i) {
      std::vector<Vertex2> ring;
      for (Vec2 p : CirclePoints(px[i], half, circleSegments(half))) ring.push_back({p, {}});
      fan(nullptr, ring, col);
    }
  }
}

void SdlPainter::rect(const DrawRect& r) {
  if (r.rect.w <= 0 || r.rect.h <= 0 || r.color.a <= 0) return;
  const SDL_Color col = ToSdlColor(r.color);
  Vec2 tl = box_.ToPixel({r.rect.x, r.rect.y + r.rect.h});
  Vec2 br = box_.ToPixel({r.rect.x + r.rect.w, r.rect.y});
  if (r.filled) {
    quadPx(tl, {br.x, tl.y}, br, {tl.x, br.y}, col);
    return;
  }
  const float t = std::max(1.0f, std::round(box_.scale));
  quadPx(tl, {br.x, tl.y}, {br.x, tl.y + t}, {tl.x, tl.y + t}, col);
  quadPx({tl.x, br.y - t}, {br.x, br.y - t}, br, {tl.x, br.y}, col);
  quadPx({tl.x, tl.y + t}, {tl.x + t, tl.y + t}, {tl.x + t, br.y - t}, {tl.x, br.y - t}, col);
  quadPx({br.x - t, tl.y + t}, {br.x, tl.y + t}, {br.x, br.y - t}, {br.x - t, br.y - t}, col);
}

}  // namespace engine
