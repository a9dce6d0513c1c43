/*
 * Packs pictures into shared square textures and hands back the region each one landed in. Add
 * converts a picture to ARGB8888, pads it into a scratch buffer, finds room on an existing page or
 * a new one, and uploads it there; big pictures skip the pages and get a texture of their own. The
 * atlas owns the textures, so a region is good only until Clear or destruction, and the renderer
 * must outlive the atlas.
 */
#include "engine/backend/sdl/PictureAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// A new static texture has undefined pixels, so the caller must upload its contents before drawing
// with it.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

}  // namespace

SDL_Texture* MakeAtlasPage(SDL_Renderer* renderer, int size) {
  SDL_Texture* tex = makeTexture(renderer, size, size);
  if (!tex) return nullptr;
  // Start clear, so nothing undefined is ever sampled next to a picture, with the white block.
  std::vector<Uint32> clear(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  // The index needs size to be at least kAtlasWhiteBlock; the floor of 64 in AtlasPageSize ensures
  // that for the atlas's own pages.
  for (int y = 0; y < kAtlasWhiteBlock; ++y)
    for (int x = 0; x < kAtlasWhiteBlock; ++x) clear[static_cast<size_t>(y * size + x)] = 0xFFFFFFFFu;
  SDL_UpdateTexture(tex, nullptr, clear.data(), size * 4);
  return tex;
}

int AtlasPageSize(SDL_Renderer* renderer, int wanted) {
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    // A reported maximum of 0 means no known limit, so it must not shrink the page to nothing.
    if (info.max_texture_width > 0) wanted = std::min(wanted, info.max_texture_width);
    if (info.max_texture_height > 0) wanted = std::min(wanted, info.max_texture_height);
  }
  return std::max(wanted, 64);
}

// Needs a surface of at least 1x1 in a 4-byte format, since the clamp and row[w - 1] assume a real
// edge pixel.
bool PadPicture(SDL_Surface* argb, int pad, std::vector<Uint32>& out) {
  const int w = argb->w, h = argb->h;
  const int pw = w + 2 * pad, ph = h + 2 * pad;
  out.resize(static_cast<size_t>(pw) * static_cast<size_t>(ph));
  Uint32 alpha = 0xFF000000u;
  SDL_LockSurface(argb);
  for (int y = 0; y < ph; ++y) {
    // Rows above and below the picture repeat its first and last row: with h = 3 and pad = 2, y =
    // 0..6 reads rows 0, 0, 0, 1, 2, 2, 2.
    const int sy = std::clamp(y - pad, 0, h - 1);
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
    Uint32* to = out.data() + static_cast<size_t>(y) * static_cast<size_t>(pw);
    for (int x = 0; x < pad; ++x) to[x] = row[0];
    for (int x = 0; x < w; ++x) {
      to[pad + x] = row[x];
      // ANDing keeps an alpha bit only if every pixel has it, so a single pixel with alpha 0x80
      // makes the final test fail.
      alpha &= row[x];
    }
    for (int x = pad + w; x < pw; ++x) to[x] = row[w - 1];
  }
  SDL_UnlockSurface(argb);
  return (alpha & 0xFF000000u) == 0xFF000000u;
}

PictureAtlas::PictureAtlas(SDL_Renderer* renderer, int pageSize, int padding, int maxPages)
    : renderer_(renderer),
      pageSize_(AtlasPageSize(renderer, pageSize)),
      padding_(std::max(padding, 0)),
      maxPages_(std::max(maxPages, 0)) {}

PictureAtlas::~PictureAtlas() { Clear(); }

void PictureAtlas::Clear() {
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
  pages_.clear();
  own_.clear();
}

bool PictureAtlas::WhiteTexel(SDL_Texture* texture, float& u, float& v) const {
  return FindWhiteTexel(pages_, pageSize_, texture, u, v);
}

bool PictureAtlas::newPage() {
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  Page page;
  page.texture = MakeAtlasPage(renderer_, pageSize_);
  if (!page.texture) return false;
  page.shelves.Reset(pageSize_);
  // Reserved before any Place on this page, so no picture can be put over the white block.
  page.shelves.Reserve(kAtlasWhiteBlock, kAtlasWhiteBlock);
  pages_.push_back(std::move(page));
  return true;
}

PictureAtlas::Result PictureAtlas::Add(SDL_Surface* picture, AtlasRegion& out) {
  if (!picture || picture->w <= 0 || picture->h <= 0) return Result::Failed;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return Result::Failed;
  const int w = argb->w, h = argb->h, pad = padding_;
  // Read out only after Added: later failures leave it partly filled, while the earlier ones leave
  // it untouched.
  out = AtlasRegion{};
  out.w = w;
  out.h = h;

  // The test uses the unpadded size: on a 2048 page a width of 1024 is still packed, 1025 is not.
  if (maxPages_ == 0 || w > pageSize_ / 2 || h > pageSize_ / 2) {
    SDL_Texture* tex = makeTexture(renderer_, w, h);
    out.opaque = PadPicture(argb, 0, padded_);
    if (tex) SDL_UpdateTexture(tex, nullptr, padded_.data(), w * 4);
    SDL_FreeSurface(argb);
    if (!tex) return Result::Failed;
    own_.push_back(tex);
    out.texture = tex;
    return Result::Added;
  }

  const int pw = w + 2 * pad, ph = h + 2 * pad;
  out.opaque = PadPicture(argb, pad, padded_);
  SDL_FreeSurface(argb);

  int x = 0, y = 0;
  Page* page = nullptr;
  for (Page& p : pages_)
    if (p.shelves.Place(pw, ph, x, y)) {
      page = &p;
      break;
    }
  if (!page) {
    // newPage fails both at the page limit and when the texture cannot be made; the page count
    // tells the two apart.
    if (!newPage()) return pages_.size() >= static_cast<size_t>(maxPages_) ? Result::Full : Result::Failed;
    page = &pages_.back();
    if (!page->shelves.Place(pw, ph, x, y)) return Result::Failed;
  }
  const SDL_Rect dst{x, y, pw, ph};
  if (SDL_UpdateTexture(page->texture, &dst, padded_.data(), pw * 4) != 0) return Result::Failed;
  const float size = static_cast<float>(pageSize_);
  out.texture = page->texture;
  out.paged = true;
  // Coordinates skip the padding: x = 4, pad = 2, w = 32 on a 2048 page gives u0 = 6/2048 and u1 =
  // 38/2048.
  out.u0 = static_cast<float>(x + pad) / size;
  out.v0 = static_cast<float>(y + pad) / size;
  out.u1 = static_cast<float>(x + pad + w) / size;
  out.v1 = static_cast<float>(y + pad + h) / size;
  return Result::Added;
}

}  // namespace engine
