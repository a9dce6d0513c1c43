#pragma once
// What the editor looks up on every painted frame, kept beside the scenario's map-item list:
// how many records hold each map id and each tile. The brushes and the inspector keep it in
// step with every record they add, remove or renumber.
#include <unordered_map>

#include "core/grid/Dot.h"

class DramaData;
class MapItemData;

class EditorItemIndex {
 public:
  void Rebuild(const DramaData& data);
  void Add(const MapItemData& item);
  void Remove(const MapItemData& item);
  void ChangeMid(int from, int to);
  bool HoldsMid(int mid) const { return mids_.count(mid) > 0; }
  // Some record, main or side, stands on the tile (X and Y compared).
  bool HoldsTile(Dot tile) const { return tiles_.count(Dot(tile.X, tile.Y)) > 0; }

 private:
  static void Bump(std::unordered_map<int, int>& m, int key, int by);
  std::unordered_map<int, int> mids_;
  std::unordered_map<Dot, int, DotHash, DotEqual> tiles_;
};
