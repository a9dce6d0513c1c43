/*
 * Sorts movers into troop, wagon or other, which picks the search's step rule, and looks up tile
 * occupants.
 */
#include "core/grid/PathRules.h"

#include "core/state/GameManager.h"
#include "core/state/RecordKinds.h"

namespace KivaAstar {

IPathRules::Mover StatePathRules::KindOf(const MapItemData* mover) {
  if (mover == nullptr) return Mover::Other;
  if (RecordKinds::IsTroop(*mover)) return Mover::Soilder;
  if (RecordKinds::IsWagon(*mover)) return Mover::Transporter;
  return Mover::Other;
}

MapItemData* StatePathRules::ItemOn(const Dot& tile) {
  GameManager::ItemPtr found;
  // `found` gives up its reference on return, so the pointer lasts only while another owner keeps
  // the item.
  return GameManager::TryGetItemData(tile, found) ? found.get() : nullptr;
}

}  // namespace KivaAstar
