#pragma once
// Places rectangles on one square page in rows ("shelves"): each shelf is as tall as the first
// rectangle that opened it and fills from the left. Pure bookkeeping, no pixels.
#include <vector>

namespace engine {

class ShelfPacker {
 public:
  explicit ShelfPacker(int size = 0) : size_(size) {}
  // Forgets every placement.
  void Reset(int size);
  // Keeps the top `rows` pixel rows out of every shelf (a block the page reserves for itself).
  void Reserve(int rows, int columns);
  // Room for a w x h rectangle: its top-left corner in x, y. False when the page has none.
  bool Place(int w, int h, int& x, int& y);
  int size() const { return size_; }
  // Pixels placed so far (for how full the page is).
  long long used() const { return used_; }

 private:
  struct Shelf {
    int y = 0, h = 0, x = 0;  // top, height, first free column
  };
  int size_ = 0;
  int nextY_ = 0;  // top of the next shelf
  long long used_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
