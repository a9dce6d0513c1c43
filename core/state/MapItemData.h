#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

class MapItem;
enum class PartyColor : int;
namespace KivaConfigReader {
class MapItemConfig;
}

// The base record of every map item. Held by std::shared_ptr; subclasses keep their class in the save.
// The record is the truth and is what is saved; its map view (found by Mid) only shows it.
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

  // The live view with this map id, or none when no view is shown.
  virtual MapItem* Item();
  // The owning tribe as stored; an empty one becomes "Wild" (stored).
  virtual std::string PartyId();
  virtual void SetPartyId(const std::string& id);
  // The weekly step; the base re-binds the live view.
  virtual void PassOneRound();

  // The owning totem's map id, -2 outside every totem area. Computed at the first call and
  // kept from then on, even when the areas change later (intended).
  int BelongTotemMid();
  bool IsPlayerItem();
  // The owning tribe's colour (its tribe-table row's colour number).
  PartyColor BuildingColor();
  // The record's MapItemConfig row (the first with its template id); none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::MapItemConfig> Information() const;
  std::shared_ptr<const KivaConfigReader::MapItemConfig> GetInfo() const { return Information(); }
  // The row's Name and Introduction; empty without a row.
  std::string Name() const;
  std::string Introduction() const;
  // For a side tile, its building; none (logged) otherwise.
  std::shared_ptr<MapItemData> MainData() const;
  // Flags the record as removed; the round's end drops it from the state. Flag records
  // through here, so that the round knows to look for them.
  void SetGarbage();
  // Binds the live view to this record again, when there is one.
  void RebindView();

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
