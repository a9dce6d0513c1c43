#pragma once
#include <memory>
#include <utility>

#include "core/grid/Dot.h"
#include "core/grid/SoilderDelegateType.h"
#include "core/grid/TransporterDelegateType.h"
#include "engine/serial/Saved.h"

class MapItemData;

namespace KivaAstar {

// One path request, made by the mover's code for one search and not saved.
class PathPackage {
 public:
  Dot start;
  Dot end;
  // The mover: a troop, a wagon or another item; may be absent.
  std::shared_ptr<MapItemData> ItemData;
  // Tiles this request may not enter; created on first read through ManualBanDot().
  engine::serial::List<Dot> _manualBanDot;
  // The target item's map id, read by the step rules.
  int targetMid = 0;
  ::SoilderDelegateType SoilderDelegateType = ::SoilderDelegateType::Null;
  ::TransporterDelegateType TransportDelType = ::TransporterDelegateType::Null;

  PathPackage() = default;
  // A troop's request.
  PathPackage(Dot start_, Dot end_, std::shared_ptr<MapItemData> itemData, ::SoilderDelegateType soilderDelegateType, int mid)
      : start(start_), end(end_), ItemData(std::move(itemData)), targetMid(mid), SoilderDelegateType(soilderDelegateType) {}
  // A wagon's request.
  PathPackage(Dot start_, Dot end_, std::shared_ptr<MapItemData> itemData, ::TransporterDelegateType tdt, int mid)
      : start(start_), end(end_), ItemData(std::move(itemData)), targetMid(mid), TransportDelType(tdt) {}

  engine::serial::List<Dot>& ManualBanDot() { return _manualBanDot.EnsureCreated(); }
};

}  // namespace KivaAstar
