/*
 * Runs a wagon's record through its life: it eats as rounds pass, follows a standing order, takes
 * hits and empties its load into a warehouse. DelegateTo and DelegateGoTotem store an order;
 * ExecuteDelegate turns it into a path and a stop, ending in GoTo or Unload. PassOneRound runs it
 * again in later rounds while the order stands and the wagon has not acted. Starvation, a fatal
 * hit and a complete delivery meet in LeaveState, which frees the hero and takes the record out of
 * the game state. Views are told of changes through hooks, where Item() gives one.
 */
#include "military/transport/TransporterData.h"

#include <algorithm>
#include <stack>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/grid/AStarWrapper.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/MapBuildingData.h"
#include "core/state/RecordCast.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "flow/report/GameEventManager.h"
#include "map/MapHooks.h"
#include "military/battle/BattleConstructor.h"
#include "military/transport/TransporterViewHooks.h"

namespace {

// The result starts empty, so a lookup that fills nothing gives null, which callers read as a free
// tile.
GameManager::ItemPtr OnTile(Dot d) {
  GameManager::ItemPtr found;
  GameManager::TryGetItemData(d, found);
  return found;
}

// The hunger texts go to the HUD log and, titled "粮食缺失", to the weekly report.
void ReportHunger(const std::string& text) {
  MapHooks::writeMsgLog(text);
  GameEventManager::AddDailyEvent(GameEventManager::GetSimpleDailyData("粮食缺失", text));
}

}  // namespace

// The driver's id is kept twice, here and in the health data, because the bar is handed the health
// data alone; heroOnlyId is therefore copied, not moved.
TransporterData::TransporterData(std::string prefabId, int mid, Dot pos, int hp,
                                 std::string heroOnlyId, std::string partyId, int belongHouseId,
                                 engine::serial::List<SingleReward> goods)
    : MapItemData(std::move(prefabId), mid),
      Movement(std::make_shared<MovementData>(5)),
      Health(std::make_shared<TransproterHealthData>(hp, heroOnlyId, 20)),
      State(TransporterState::Idle),
      HeroOnlyId(heroOnlyId),
      BelongSoilderHouseMid(belongHouseId),
      ContainGoods(std::move(goods)) {
  TilePosition = pos;
  _partyId = std::move(partyId);
}

// ---- Reads

MapItem* TransporterData::Item() { return MapItemData::Item(); }

// Without health data the wagon reads as 0 hit points, so IsDead counts it as dead.
int TransporterData::CurrentHp() { return Health ? Health->Hp() : 0; }

bool TransporterData::IsDead() { return CurrentHp() <= 0; }

void TransporterData::ActionDone(bool value) {
  _activeDone = value;
  State = value ? TransporterState::Finished : TransporterState::Idle;
  if (MapItem* view = Item()) TransporterViewHooks::refreshHealthBar(*view, value);
}

std::string TransporterData::HeroName() { return GameManager::GetHero(HeroOnlyId)->HeroName(); }

// Compares the filed record with this object and not just the id, so a wagon whose id files
// something else gets null and leaves that entry alone.
std::shared_ptr<MapItemData> TransporterData::Registered() {
  auto record = GameManager::GetItemData(Mid);
  return record.get() == this ? record : nullptr;
}

void TransporterData::LeaveState() {
  GameManager::GetHero(HeroOnlyId)->Release();
  if (auto party = EnemyManager::GetParty(PartyId())) party->RemoveOutsideSoilder(Mid);
  if (Registered()) GameManager::CrashMovement(Mid);
  StateHooks::refreshLocationPanel();
}

// ---- The round

void TransporterData::PassOneRound() {
  // A wagon that has left the game (unloaded, dissolved, destroyed) waits only for its removal.
  if (IsGarbage || !Health) return;
  // A reference, so the count changes in the health data the bar reads. Starting from 20, the 20th
  // round brings it to 0 and the first warning, the next three warn again at -1 to -3, and the
  // 24th reaches -4 and destroys the wagon.
  int& food = Health->lastRound;
  if (food >= -3) --food;
  if (food < -3) {
    Health->Hp(0);
    ReportHunger("【" + HeroName() + "】的运输部队粮食不足导致溃散");
    LeaveState();
    if (MapItem* view = Item()) TransporterViewHooks::refreshOnDamage(*view);
    return;
  }
  if (food <= 0) ReportHunger("【" + HeroName() + "】的运输部队粮食不足，请立即安排返回到最近的仓库!");
  if (MapItem* view = Item()) TransporterViewHooks::respawn(*view);
  // The order runs before the flag is cleared: a wagon already moved in the ending round skips it,
  // and the walk, which marks the wagon as acted, does not cost it the new round.
  if (!ActionDone() && DelegateType != TransporterDelegateType::Null) ExecuteDelegate();
  ActionDone(false);
}

// ---- Being hit

DamagePackage TransporterData::Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) {
  // Taken before the hit, so that LeaveState runs for the hit that kills and not again for a later
  // one.
  const bool wasAlive = !IsDead();
  int loss = BattleConstructor::NormalDamage(attacker, this, attackerSkills, engine::serial::List<SkillData>::New());
  // Keeps the loss between 0 and the hit points left, so the reports count what was really taken:
  // 80 against 30 hit points is booked as 30.
  if (loss > CurrentHp()) loss = CurrentHp();
  if (loss < 0) loss = 0;
  if (Health) Health->Damage(loss);

  // An attacker that is no map record is reported with an empty party id.
  auto* attackerRecord = dynamic_cast<MapItemData*>(attacker);
  const std::string attackerParty = attackerRecord ? attackerRecord->PartyId() : std::string();
  StateHooks::onMovementDamage(attackerParty, PartyId(), loss);
  if (attackerRecord && RecordKinds::IsTroop(*attackerRecord) && attackerRecord->IsPlayerItem())
    StateHooks::addPlayerEvent("kill", loss, PartyId());

  // A wagon already dead before this hit (its record not yet gone) has nothing more to lose.
  const bool died = wasAlive && IsDead();
  const std::string hero = HeroName();
  if (died) LeaveState();
  if (IsPlayerItem())
    MapHooks::writeMsgLog(hero + "所在部队受到攻击:" + "遭受伤害:" + std::to_string(loss) + (died ? "阵亡！" : ""));
  return DamagePackage(loss, 0, std::move(attackerSkills), engine::serial::List<SkillData>::New());
}

void TransporterData::OnCured(int value) {
  if (Health) Health->Cure(value);
}

// ---- Orders

void TransporterData::GoTo(Dot d, bool PlayMoveAnimation) {
  // Kept because the tile cache still files the wagon under its old tile once TilePosition has
  // changed.
  const Dot old = TilePosition;
  if (PlayMoveAnimation) {
    if (MapItem* view = Item()) TransporterViewHooks::showGoTo(*view, old, d, nullptr);
  }
  TilePosition = d;
  ActionDone(true);
  auto self = Registered();
  // The old tile is emptied only while it still files this wagon: another unit may stand there.
  if (auto* entry = GameManager::AllMovementDataByDotCache.Find(old); entry && *entry == self)
    GameManager::RemoveMovementDotData(old);
  // An unregistered wagon changes its own position but is not filed on the new tile.
  if (self) GameManager::SetMovementDotData(d, self);
}

void TransporterData::GoWarehouse(Dot pos) {
  // A tile without a warehouse leaves the load and the round's action untouched. Otherwise the
  // wagon's own tile is passed as the stop, so a rest aboard keeps it in place, though GoTo still
  // marks it as acted.
  auto warehouse = RecordAs<WareHouseData>(OnTile(pos));
  if (!warehouse) return;
  Unload(*warehouse, pos, TilePosition);
}

void TransporterData::Unload(WareHouseData& w, Dot pos, Dot stopAt) {
  std::vector<SingleReward> load(ContainGoods.begin(), ContainGoods.end());
  std::vector<SingleReward> rest;
  // A warehouse under construction or being demolished takes nothing: the load stays aboard.
  if (w.IsUsing()) {
    std::vector<SingleReward> excess;
    // The overflow is worked out before the goods go in; entries in excess with a positive count
    // are what stays aboard.
    w.CheckCanPutIn(load, excess);
    w.TransporterPutIn(load);
    for (const SingleReward& r : excess)
      if (r.count > 0) rest.push_back(r);
    if (IsPlayerItem()) StateHooks::addPlayerEvent("transport", 1, std::to_string(w.BelongTotemMid()));
  } else {
    for (const SingleReward& r : load)
      if (r.count > 0) rest.push_back(r);
  }
  // Zero counts were dropped above, so a load of nothing but zeros also counts as delivered, even
  // at a warehouse that is not in use.
  if (rest.empty()) {
    // Delivered: the wagon leaves the game now; its view only plays the drive in.
    MapItem* view = Item();
    ActionDone(true);
    LeaveState();
    if (view) TransporterViewHooks::showGoWarehouse(*view, pos);
    return;
  }
  // The rest stays aboard as a new list: the start's cancel holds the original one.
  if (w.IsUsing()) ContainGoods = engine::serial::List<SingleReward>::CopyOf(rest);
  GoTo(stopAt, true);
}

void TransporterData::DelegateTo(Dot d, bool executeImmidactely) {
  DelegateDot(d);
  DelegateType = TransporterDelegateType::Position;
  if (executeImmidactely) ExecuteDelegate();
}

// Stores the building's id and not its tile; ExecuteDelegate looks the tile up afresh whenever it
// runs.
void TransporterData::DelegateGoTotem(int mid, bool executeImmidactely) {
  DelegateType = TransporterDelegateType::Totem;
  DelegateMid = mid;
  if (executeImmidactely) ExecuteDelegate();
}

void TransporterData::CancelDelegate() {
  DelegateType = TransporterDelegateType::Null;
  DelegateDot(Dot::Default());
  DelegateMid = -1;
}

void TransporterData::DelegateToTotemWarehouse(MapItemData& wagon, int totemMid, bool executeImmidactely) {
  auto* self = dynamic_cast<TransporterData*>(&wagon);
  if (!self) return;
  int target = totemMid;
  if (GameManager::FindTotemRecord(totemMid)) {
    target = -1;
    float nearest = 0;
    const engine::Vec3 from = self->TilePosition.WorldPosition();
    // Squared distances suffice for comparing: offsets (3, 0, 4) and (6, 0, 0) give 25 and 36, so
    // the first wins. On a tie the earlier warehouse stays, and target remains -1 when no usable
    // one is found.
    for (const auto& w : GameManager::GetTotemWarehouses(totemMid)) {
      if (!w || w->IsGarbage) continue;
      const engine::Vec3 at = w->TilePosition.WorldPosition();
      const float dx = at.x - from.x, dy = at.y - from.y, dz = at.z - from.z;
      const float d = dx * dx + dy * dy + dz * dz;
      if (target == -1 || d < nearest) {
        target = w->Mid;
        nearest = d;
      }
    }
  }
  self->DelegateGoTotem(target, executeImmidactely);
}

void TransporterData::ExecuteDelegate() {
  if (IsDead() || IsGarbage) return;
  // The action is spent before the search, so a run that finds no path still uses it up, while the
  // order stays for a later round.
  ActionDone(true);
  if (DelegateType == TransporterDelegateType::Null) return;
  if (DelegateType == TransporterDelegateType::Totem) {
    GameManager::ItemPtr target;
    // The target warehouse is gone: the order ends and the wagon stays put.
    if (!GameManager::TryGetItemData(DelegateMid, target) || !target) {
      CancelDelegate();
      return;
    }
    DelegateDot(target->TilePosition);
  }

  const int targetMid = DelegateMid;
  const bool toWarehouse = DelegateType == TransporterDelegateType::Totem;
  KivaAstar::PathPackage request(TilePosition, DelegateDot(), Registered(), DelegateType, targetMid);
  std::stack<Dot> found;
  if (!KivaAstar::AStarWrapper::FindSoilderPath(request, found)) return;
  std::vector<Dot> path;
  path.reserve(found.size());
  for (; !found.empty(); found.pop()) path.push_back(found.top());

  const std::string me = PartyId();
  // Holds the last tile fit to stop on. Own units and buildings are crossed without changing it,
  // so a walk that runs out of steps among them ends on the free tile before.
  Dot end = TilePosition;
  // One more than the range, leaving room for the wagon's own tile at the start: with MoveRange 5
  // and a path of 9 tiles, the first 6 are looked at.
  const std::size_t steps = std::min(path.size(), static_cast<std::size_t>((Movement ? Movement->MoveRange : 0) + 1));
  for (std::size_t i = 0; i < steps; ++i) {
    const Dot tile = path[i];
    auto item = OnTile(tile);
    if (!item) {
      end = tile;
      if (tile == DelegateDot()) {
        CancelDelegate();
        break;
      }
      continue;
    }
    if (RecordClass<MapBuildingData>::Is(*item)) {
      if (toWarehouse && item->Mid == targetMid) {
        // The order ends before the unloading, which may take the wagon out of the game; if goods
        // remain, it halts on end, outside the building.
        CancelDelegate();
        if (auto warehouse = RecordAs<WareHouseData>(item)) Unload(*warehouse, warehouse->TilePosition, end);
        return;
      }
      if (item->PartyId() != me) break;
      continue;
    }
    if (RecordKinds::IsMovingUnit(*item)) {
      if (item->PartyId() != me) break;
      // The wagon's own tile is occupied by itself, yet it remains a valid stop.
      if (item.get() == this) end = tile;
      continue;
    }
  }
  GoTo(end, true);
}
