/*
 * Keeps use counts by map id and by tile, so a lookup is one hash probe instead of a walk over the
 * records.
 */
#include "editor/EditorItemIndex.h"

#include "core/state/DramaData.h"

void EditorItemIndex::Rebuild(const DramaData& data) {
  mids_.clear();
  tiles_.clear();
  for (const auto& item : data.MapItemDatas.View())
    if (item) Add(*item);
}

void EditorItemIndex::Bump(std::unordered_map<int, int>& m, int key, int by) {
  auto it = m.find(key);
  if (by > 0) {
    if (it == m.end()) {
      m.emplace(key, by);
    } else {
      it->second += by;
    }
    return;
  }
  // An unknown key is left alone. A count that falls to 0 is erased, since HoldsMid tests presence
  // only: 2 to 1 still holds, 1 to 0 does not.
  if (it != m.end() && (it->second += by) <= 0) m.erase(it);
}

void EditorItemIndex::Add(const MapItemData& item) {
  Bump(mids_, item.Mid, 1);
  ++tiles_[Dot(item.TilePosition.X, item.TilePosition.Y)];
}

void EditorItemIndex::Remove(const MapItemData& item) {
  Bump(mids_, item.Mid, -1);
  auto it = tiles_.find(Dot(item.TilePosition.X, item.TilePosition.Y));
  if (it != tiles_.end() && --it->second <= 0) tiles_.erase(it);
}

void EditorItemIndex::ChangeMid(int from, int to) {
  if (from == to) return;
  Bump(mids_, from, -1);
  Bump(mids_, to, 1);
}
