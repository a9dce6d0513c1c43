#include "engine/backend/sdl/ShelfPacker.h"

namespace engine {

void ShelfPacker::Reset(int size) {
  size_ = size;
  nextY_ = 0;
  used_ = 0;
  shelves_.clear();
}

void ShelfPacker::Reserve(int rows, int columns) {
  shelves_.push_back({nextY_, rows, columns + 1});
  nextY_ += rows + 1;
}

bool ShelfPacker::Place(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
  // The shelf that wastes the least height, among those the rectangle fits on.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.h >= h && s.x + w <= size_ && (!best || s.h < best->h)) best = &s;
  // A shelf much taller than the rectangle would waste its room: open a new one instead if it can.
  if ((!best || best->h > h + h / 2 + 4) && nextY_ + h <= size_) {
    shelves_.push_back({nextY_, h, 0});
    nextY_ += h;
    best = &shelves_.back();
  }
  if (!best) return false;
  x = best->x;
  y = best->y;
  best->x += w;
  used_ += static_cast<long long>(w) * h;
  return true;
}

}  // namespace engine
