#pragma once
// Pictures packed into a few large textures, so that sprites of different pictures drawn one
// after another share a texture and go to the renderer in one batch. Uses SDL types; include
// only from backend code.
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/ShelfPacker.h"

namespace engine {

// The white block every atlas page keeps in its top-left corner, for untextured geometry drawn
// in a batch of that page.
constexpr int kAtlasWhiteBlock = 4;
// A new atlas page: clear, with its white block; null when the renderer cannot make it.
SDL_Texture* MakeAtlasPage(SDL_Renderer* renderer, int size);
// The texture coordinate of the middle of a page's white block.
inline float AtlasWhiteTexel(int pageSize) { return (kAtlasWhiteBlock * 0.5f) / static_cast<float>(pageSize); }
// The largest square page the renderer can make, at most `wanted` and at least 64.
int AtlasPageSize(SDL_Renderer* renderer, int wanted);
// Whether `texture` is one of `pages` (each with a `texture` member, all `pageSize` square);
// `u`, `v` then address its white block.
template <class Pages>
bool FindWhiteTexel(const Pages& pages, int pageSize, SDL_Texture* texture, float& u, float& v) {
  if (!texture) return false;
  for (const auto& p : pages)
    if (p.texture == texture) {
      u = v = AtlasWhiteTexel(pageSize);
      return true;
    }
  return false;
}
// Copies an ARGB8888 surface into `out` with its edge pixels repeated `pad` times all round, so
// that linear filtering at its border never reads a neighbour. True when every pixel is opaque.
bool PadPicture(SDL_Surface* argb, int pad, std::vector<Uint32>& out);

// Where a picture sits: its texture and the part of it that holds the picture.
struct AtlasRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates of the picture's corners
  int w = 0, h = 0;                      // the picture's size in pixels
  bool paged = false;                    // in a shared page (false: a texture of its own)
  bool opaque = false;                   // every pixel fully opaque
};

class PictureAtlas {
 public:
  // Pages are `pageSize` square (less when the renderer cannot make textures that big); every
  // picture keeps `padding` pixels of its own edge repeated around it, so that linear filtering
  // at its border never reads a neighbour. Pictures bigger than half a page get a texture of
  // their own. At most `maxPages` pages are made; Add then says the atlas is full. With no pages
  // allowed every picture has a texture of its own.
  PictureAtlas(SDL_Renderer* renderer, int pageSize = 2048, int padding = 2, int maxPages = 8);
  ~PictureAtlas();
  PictureAtlas(const PictureAtlas&) = delete;
  PictureAtlas& operator=(const PictureAtlas&) = delete;

  enum class Result { Added, Full, Failed };
  // Copies a picture (any pixel format) into the atlas. Full: no page has room and no new page
  // may be made (Clear, then add again).
  Result Add(SDL_Surface* picture, AtlasRegion& out);
  // Destroys every page and own texture.
  void Clear();

  // For untextured geometry drawn while a page is the batch's texture: the texture coordinate
  // of a block of white pixels in that page. False when `texture` is no page.
  bool WhiteTexel(SDL_Texture* texture, float& u, float& v) const;

  int pages() const { return static_cast<int>(pages_.size()); }
  int ownTextures() const { return static_cast<int>(own_.size()); }
  int pageSize() const { return pageSize_; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    ShelfPacker shelves;
  };
  bool newPage();

  SDL_Renderer* renderer_;
  int pageSize_;
  int padding_;
  int maxPages_;
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> own_;
  std::vector<Uint32> padded_;  // scratch for the picture being added
};

}  // namespace engine
