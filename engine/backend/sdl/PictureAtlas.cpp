#include "engine/backend/sdl/PictureAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// The white block every page starts with, in its top-left corner.
constexpr int kWhiteBlock = 4;

SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

}  // namespace

PictureAtlas::PictureAtlas(SDL_Renderer* renderer, int pageSize, int padding, int maxPages)
    : renderer_(renderer), pageSize_(pageSize), padding_(std::max(padding, 0)), maxPages_(std::max(maxPages, 1)) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
    if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
  }
  pageSize_ = std::max(pageSize_, 64);
}

PictureAtlas::~PictureAtlas() { Clear(); }

void PictureAtlas::Clear() {
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
  pages_.clear();
  own_.clear();
}

bool PictureAtlas::WhiteTexel(SDL_Texture* texture, float& u, float& v) const {
  if (!texture) return false;
  for (const Page& p : pages_)
    if (p.texture == texture) {
      u = v = (kWhiteBlock * 0.5f) / static_cast<float>(pageSize_);
      return true;
    }
  return false;
}

bool PictureAtlas::newPage() {
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  Page page;
  page.texture = makeTexture(renderer_, pageSize_, pageSize_);
  if (!page.texture) return false;
  // Start clear, so nothing undefined is ever sampled next to a picture, with the white block.
  std::vector<Uint32> clear(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0);
  for (int y = 0; y < kWhiteBlock; ++y)
    for (int x = 0; x < kWhiteBlock; ++x) clear[static_cast<size_t>(y * pageSize_ + x)] = 0xFFFFFFFFu;
  SDL_UpdateTexture(page.texture, nullptr, clear.data(), pageSize_ * 4);
  page.shelves.push_back({0, kWhiteBlock, kWhiteBlock + 1});
  page.nextY = kWhiteBlock + 1;
  pages_.push_back(std::move(page));
  return true;
}

bool PictureAtlas::place(Page& page, int w, int h, int& x, int& y) {
  // The shelf that wastes the least height, among those the picture fits on.
  Shelf* best = nullptr;
  for (Shelf& s : page.shelves)
    if (s.h >= h && s.x + w <= pageSize_ && (!best || s.h < best->h)) best = &s;
  // A shelf much taller than the picture would waste its room: open a new one instead if it can.
  if ((!best || best->h > h + h / 2 + 4) && page.nextY + h <= pageSize_) {
    page.shelves.push_back({page.nextY, h, 0});
    page.nextY += h;
    best = &page.shelves.back();
  }
  if (!best) return false;
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

PictureAtlas::Result PictureAtlas::Add(SDL_Surface* picture, AtlasRegion& out) {
  if (!picture || picture->w <= 0 || picture->h <= 0) return Result::Failed;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return Result::Failed;
  const int w = argb->w, h = argb->h, pad = padding_;
  out = AtlasRegion{};
  out.w = w;
  out.h = h;

  if (w > pageSize_ / 2 || h > pageSize_ / 2) {
    SDL_Texture* tex = makeTexture(renderer_, w, h);
    if (tex) SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch);
    SDL_FreeSurface(argb);
    if (!tex) return Result::Failed;
    own_.push_back(tex);
    out.texture = tex;
    return Result::Added;
  }

  // The picture with its edge pixels repeated `pad` times all round.
  const int pw = w + 2 * pad, ph = h + 2 * pad;
  std::vector<Uint32> padded(static_cast<size_t>(pw) * static_cast<size_t>(ph));
  SDL_LockSurface(argb);
  for (int y = 0; y < ph; ++y) {
    const int sy = std::clamp(y - pad, 0, h - 1);
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
    for (int x = 0; x < pw; ++x) padded[static_cast<size_t>(y * pw + x)] = row[std::clamp(x - pad, 0, w - 1)];
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);

  int x = 0, y = 0;
  Page* page = nullptr;
  for (Page& p : pages_)
    if (place(p, pw, ph, x, y)) {
      page = &p;
      break;
    }
  if (!page) {
    if (!newPage()) return pages_.size() >= static_cast<size_t>(maxPages_) ? Result::Full : Result::Failed;
    page = &pages_.back();
    if (!place(*page, pw, ph, x, y)) return Result::Failed;
  }
  const SDL_Rect dst{x, y, pw, ph};
  if (SDL_UpdateTexture(page->texture, &dst, padded.data(), pw * 4) != 0) return Result::Failed;
  const float size = static_cast<float>(pageSize_);
  out.texture = page->texture;
  out.paged = true;
  out.u0 = static_cast<float>(x + pad) / size;
  out.v0 = static_cast<float>(y + pad) / size;
  out.u1 = static_cast<float>(x + pad + w) / size;
  out.v1 = static_cast<float>(y + pad + h) / size;
  return Result::Added;
}

}  // namespace engine
