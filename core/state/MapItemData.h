#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

// The base record of every map item. Held by std::shared_ptr; subclasses keep their class in the save.
class MapItemData {
 public:
  KIVA_SAVED(MapItemData);
  engine::serial::String PrefabId;
  int Mid = 0;
  Dot TilePosition;
  bool IsSide = false;
  int MainMid = 0;
  engine::serial::String _partyId;
  bool IsGarbage = false;
  int _belongTotemMid = 0;

  MapItemData() = default;
  // _belongTotemMid starts at -1: not computed yet.
  MapItemData(std::string prefabId, int mid) : PrefabId(std::move(prefabId)), Mid(mid), _belongTotemMid(-1) {}
  virtual ~MapItemData() = default;

  template <class V>
  void Members(V& v) {
    v("PrefabId", PrefabId);
    v("Mid", Mid);
    v("TilePosition", TilePosition);
    v("IsSide", IsSide);
    v("MainMid", MainMid);
    v("_partyId", _partyId);
    v("IsGarbage", IsGarbage);
    v("_belongTotemMid", _belongTotemMid);
  }
};
