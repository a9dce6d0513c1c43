/*
 * Works out which tiles around a position hold something that can be attacked, and runs the
 * player's choice among them. ShowAttackerAround computes the tiles once and hands them to the
 * map; each tap comes back through OnChoice, which looks the record up again before it calls the
 * OnSelectedTargetTile hook. The ranges for that choice come from the record bound to the MapItem
 * on the same object, not from the data field. ExistAroundEnemy is a separate yes/no test that,
 * unlike the choice, leaves allies out.
 */
#include "map/view/MapItemAttacker.h"

#include <algorithm>

#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/IHealth.h"
#include "core/state/MapItemData.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"

namespace {

// The hook may be unset. Then nothing counts as a resource, and none of the player's own items can
// become a target.
bool IsResource(const MapItemData& d) { return MapHooks::isAssetMono && MapHooks::isAssetMono(d); }

// The result is a borrowed pointer into the record, good only while the record lives. It is null
// for a null record and for one that has no hit points interface.
IHealth* AsHealth(const std::shared_ptr<MapItemData>& d) { return dynamic_cast<IHealth*>(d.get()); }

// The tribe is allied with the player's tribe (the wild party never is).
bool AlliedWithPlayer(const std::string& party) {
  if (party == Const::WildTotemParyt) return false;
  auto relation = GameManager::GetRelationship(party, GameManager::PlayerPartyId());
  // A missing relationship counts as not allied, so such a tribe is treated as hostile.
  return relation && relation->isBrother;
}

// The tiles within range of d, without those within unLoadRange (when above 0).
std::vector<Dot> RingAround(Dot d, int range, int unLoadRange) {
  std::vector<Dot> tiles = d.GetDotAround(range, false);
  // The lower bound is exclusive: with unLoadRange 1, tiles at Manhattan distance 0 and 1 are
  // dropped and those at 2 stay.
  if (unLoadRange > 0)
    std::erase_if(tiles, [&](const Dot& t) { return Dot::ManhattanDistance(d, t) <= unLoadRange; });
  return tiles;
}

}  // namespace

MapItem* MapItemAttacker::Item() const { return GetComponent<MapItem>(); }

IAttack* MapItemAttacker::ItemAttack() const {
  MapItem* view = Item();
  return view ? dynamic_cast<IAttack*>(view->data.get()) : nullptr;
}

std::shared_ptr<MapItemData> MapItemAttacker::ItemOn(Dot t) {
  GameManager::ItemPtr record;
  if (!GameManager::TryGetItemData(t, record) || !record || record->IsGarbage) return nullptr;
  return record;
}

bool MapItemAttacker::ExistAroundEnemy(Dot d, int normalAttackRange, int unLoadRange) const {
  const std::string me = GameManager::PlayerPartyId();
  for (const Dot& t : RingAround(d, normalAttackRange, unLoadRange)) {
    auto record = ItemOn(t);
    if (!record || !AsHealth(record)) continue;
    const std::string party = record->PartyId();
    const bool counts = party == me ? IsResource(*record) : !AlliedWithPlayer(party);
    if (counts) return true;
  }
  return false;
}

std::vector<Dot> MapItemAttacker::TargetTiles(Dot commanderDot) const {
  std::vector<Dot> out;
  IAttack* attacker = ItemAttack();
  if (!attacker) return out;
  const std::string me = GameManager::PlayerPartyId();
  // Allied tribes' items stay in the list, although the target test leaves them out (intended).
  for (const Dot& t : RingAround(commanderDot, attacker->Range(), attacker->FilterRange())) {
    auto record = ItemOn(t);
    if (!record || !AsHealth(record)) continue;
    // The tile is stored, not the record, so a building of several tiles adds each of its tiles
    // that lies in the ring.
    if (record->PartyId() != me || IsResource(*record)) out.push_back(t);
  }
  return out;
}

void MapItemAttacker::ShowAttackerAround(Dot commanderDot) {
  SoundManager::Efm(EfmType::Click);
  std::vector<Dot> targets = TargetTiles(commanderDot);
  MapManager* map = MapManager::Instance;
  if (!map) return;
  map->HideVirtualTiles();
  engine::ObjectRef self = gameObject();
  // The callback keeps its own copy of targets, so a later tap is checked against the tiles that
  // were shown, not against a fresh search.
  map->ActiveVirtualTile(targets, [this, self, commanderDot, targets](Dot t) {
    // The view may have gone while the choice was open.
    if (!self.get()) return;
    OnChoice(commanderDot, t, targets);
  });
}

void MapItemAttacker::OnChoice(Dot commanderDot, Dot t, const std::vector<Dot>& targets) {
  // Looked up at tap time, because the item may have gone or changed hands since the tiles were
  // shown.
  auto record = ItemOn(t);
  if (!record) return;  // an empty tile: the choice goes on
  IHealth* h = AsHealth(record);
  const bool listed = std::find(targets.begin(), targets.end(), t) != targets.end();
  const bool hostileOrResource = !record->IsPlayerItem() || IsResource(*record);
  // A refused tap gives only the notice; the selection is not closed on this path.
  if (!(hostileOrResource && h && listed)) {
    Util::TitlePop("无法选择");
    return;
  }
  // The hook runs before the selection is closed, so selection tiles that an override opens would
  // be hidden again just below.
  OnSelectedTargetTile(commanderDot, t, h);
  if (MapManager* map = MapManager::Instance) {
    map->HideVirtualTiles();
    map->CloseCancelAction();
  }
}

void MapItemAttacker::OnSelectedTargetTile(Dot, Dot, IHealth*) {}
