// A troop's weekly step: food, the round-start treasures and the standing order (its target,
// the walk, the attack at the end of the walk or the entry into its barracks).
#include <algorithm>
#include <stack>
#include <string>
#include <vector>

#include "core/grid/AStarWrapper.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/RecordCast.h"
#include "core/state/RecordKinds.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/totem/TotemData.h"
#include "flow/report/GameEventManager.h"
#include "map/MapHooks.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/TroopViewHooks.h"

namespace {

// Squared straight-line distance between the world positions of two tiles (orders like the distance).
float WorldDistance2(Dot a, Dot b) {
  const engine::Vec3 pa = a.WorldPosition();
  const engine::Vec3 pb = b.WorldPosition();
  const float dx = pa.x - pb.x, dy = pa.y - pb.y, dz = pa.z - pb.z;
  return dx * dx + dy * dy + dz * dz;
}

GameManager::ItemPtr OnTile(Dot d) {
  GameManager::ItemPtr found;
  GameManager::TryGetItemData(d, found);
  return found;
}

bool IsOwnTotem(const GameManager::ItemPtr& record, const std::string& party) {
  return record && RecordKinds::IsTotem(*record) && record->PartyId() == party;
}

}  // namespace

// ---- The round step

void SoilderItemData::PassOneRound() {
  if (IsGarbage) return;
  if (IsDead()) {
    RemoveDead();
    return;
  }
  // The target chosen last round is dropped, so ExecuteDelegate picks afresh or falls back to
  // DelegateMid.
  TempMid = -1;
  if (Health) {
    // Food is eaten before it is tested: a troop with 1 round left drops to 0 and starves in this
    // same step, and one already at 0 starves again.
    if (Health->lastRound > 0) --Health->lastRound;
    if (Health->lastRound < 1) {
      Starve();
    } else if (MapItem* view = Item()) {
      TroopViewHooks::respawn(*view);
    }
  }
  if (IsDead()) return;
  HandleReadySkill();
  // An AI troop goes in even without an order, since its mission may supply one; a player's troop
  // needs a standing order and must not have acted yet.
  if (IsAI() || (!ActionDone() && DelegateType != SoilderDelegateType::Null)) ExecuteDelegate();
  // ExecuteDelegate marks the troop as acted, so the mark is taken back last to leave it free for
  // the coming round.
  ActionDone(false);
}

void SoilderItemData::Starve() {
  // Read first, because LeaveStateOnDeath below frees the hero.
  const std::string hero = HeroName();
  const float ratio = static_cast<float>(CurrentHp()) / static_cast<float>(MaxHp());
  std::string text;
  // Above 30 percent strength the troop takes a hit from itself with no skills: 40 of 100 soldiers
  // (0.4) go this way, while 25 of 100 (0.25) dissolve.
  if (ratio > 0.3f) {
    const int n = Damage(this, engine::serial::List<SkillData>::New()).damge;
    text = "【" + hero + "】部队粮食不足导致流失" + std::to_string(n) + "人";
    MapHooks::writeMsgLog(text);
  } else {
    Health->Hp(0);
    MapHooks::writeMsgLog("【" + hero + "】的部队粮食不足导致溃散");
    text = "【" + hero + "】的部队粮食不足导致溃散!";
    LeaveStateOnDeath();
  }
  if (IsPlayerItem()) GameEventManager::AddDailyEvent(GameEventManager::GetSimpleDailyData("粮食缺失", text));
  if (IsDead()) {
    RemoveDead();
  } else if (MapItem* view = Item()) {
    TroopViewHooks::respawn(*view);
  }
}

void SoilderItemData::RemoveDead() {
  // After LeaveStateOnDeath the record is no longer registered, and just the view is left to
  // remove.
  if (Registered()) GameManager::CrashMovement(Mid);
  if (MapItem* view = Item()) TroopViewHooks::removeDead(*view);
}

// ---- Targets

int SoilderItemData::WeakestEnemyOn(const std::vector<Dot>& tiles) {
  int best = -1;
  int fewest = 99999;
  const std::string me = PartyId();
  for (const Dot& d : tiles) {
    auto troop = RecordAs<SoilderItemData>(OnTile(d));
    if (!troop || troop->PartyId() == me) continue;
    if (troop->CurrentHp() < fewest) {
      fewest = troop->CurrentHp();
      best = troop->Mid;
    }
  }
  return best;
}

bool SoilderItemData::CheckDefenceTotemEnemy(int& mid) {
  mid = -1;
  auto totem = GameManager::FindTotemRecord(OriginTotemMid);
  if (!totem) return false;
  mid = WeakestEnemyOn(RecordKinds::TotemArea(*totem).View());
  return mid != -1;
}

bool SoilderItemData::CheckAroundEnemy(int& mid) {
  mid = WeakestEnemyOn(TilePosition.GetDotAround(3, false));
  return mid != -1;
}

std::shared_ptr<MapBuildingData> SoilderItemData::GetTotemMinDistanceBuilding(int totemMid) {
  if (!GameManager::FindTotemRecord(totemMid)) return nullptr;
  std::shared_ptr<MapBuildingData> best;
  float nearest = 0;
  for (const auto& item : GameManager::GetAllItemInTotem(totemMid)) {
    auto building = RecordAs<MapBuildingData>(item);
    if (!building || building->IsGarbage) continue;
    const float d = WorldDistance2(TilePosition, building->TilePosition);
    if (!best || d < nearest) {
      best = std::move(building);
      nearest = d;
    }
  }
  return best;
}

// ---- Orders

void SoilderItemData::GoHouseNow() {
  // With GoHouse set, the mission branches of ExecuteDelegate do not send the troop back here.
  CancelDelegate();
  DelegateMid = BelongSoilderHouseMid;
  DelegateType = SoilderDelegateType::GoHouse;
  ExecuteDelegate();
}

void SoilderItemData::ExecuteDelegate() {
  if (IsDead()) return;
  // Marked before the order is examined, so an order that comes to nothing still uses up the
  // troop's action.
  ActionDone(true);

  // The mission's own target.
  if (MissionType == SoilderMissionType::Plunder && DelegateType != SoilderDelegateType::GoHouse) {
    // DelegateMid holds the plundered totem's id and is left alone; the building goes into
    // TempMid. The next run looks up the nearest building anew from the tile the troop has
    // reached.
    auto building = GetTotemMinDistanceBuilding(DelegateMid);
    if (!building) return GoHouseNow();
    DelegateType = SoilderDelegateType::KillItem;
    DelegateDot = building->TilePosition;
    TempMid = building->Mid;
  } else if (MissionType == SoilderMissionType::Defence) {
    int enemy = -1;
    if (CheckDefenceTotemEnemy(enemy)) {
      DelegateType = SoilderDelegateType::KillItem;
      DelegateMid = TempMid = enemy;
    } else if (DelegateType != SoilderDelegateType::GoHouse) {
      return GoHouseNow();
    }
  }

  if (IsAI()) {
    // This comes after the mission's choice and overrides it: with 5 rounds of food an AI troop
    // keeps its order, with 4 it turns home.
    if (Health && Health->lastRound <= 4) {
      DelegateType = SoilderDelegateType::GoHouse;
      DelegateMid = BelongSoilderHouseMid;
    }
    int near = -1;
    if (CheckAroundEnemy(near)) TempMid = near;
  } else if (DelegateType == SoilderDelegateType::Null) {
    return;
  }

  switch (DelegateType) {
    case SoilderDelegateType::GoHouse: {
      GameManager::ItemPtr home;
      // The barracks may be gone by now. Then a troop of a dead party dies, and others head for
      // their party's nearest barracks that can take them, or drop the order and stay.
      if (GameManager::TryGetItemData(DelegateMid, home)) {
        DelegateDot = home->TilePosition;
        break;
      }
      auto party = EnemyManager::GetParty(PartyId());
      if (party && party->IsDead()) {
        Health->Hp(0);
        LeaveStateOnDeath();
        RemoveDead();
        return;
      }
      std::shared_ptr<SoilderHouseData> nearest;
      float best = 0;
      for (const auto& totem : GameManager::GetPartyAllTotems(PartyId())) {
        for (const auto& barracks : GameManager::GetTotemSoilderHouses(totem->Mid)) {
          if (!barracks->CanGoHome(*this)) continue;
          const float d = WorldDistance2(TilePosition, barracks->TilePosition);
          if (!nearest || d < best) {
            nearest = barracks;
            best = d;
          }
        }
      }
      if (!nearest) {
        CancelDelegate();
        return;
      }
      DelegateMid = nearest->Mid;
      DelegateDot = nearest->TilePosition;
      break;
    }
    case SoilderDelegateType::KillItem: {
      GameManager::ItemPtr target;
      // TempMid, the target of this step, goes before the lasting one: with TempMid 40 and
      // DelegateMid 12 the troop attacks 40, with TempMid -1 it attacks 12.
      const int targetMid = TempMid != -1 ? TempMid : DelegateMid;
      if (!GameManager::TryGetItemData(targetMid, target) || IsOwnTotem(target, PartyId())) {
        CancelDelegate();
        if (IsAI()) GoHouseNow();
        return;
      }
      DelegateDot = target->TilePosition;
      break;
    }
    default:
      break;
  }

  std::string trace;
  // The package carries DelegateMid, not TempMid, so destroying a target held just in TempMid
  // leaves the order standing.
  DelegateExecute_Go(KivaAstar::PathPackage(TilePosition, DelegateDot, Registered(), DelegateType, DelegateMid), trace, 0);
}

bool SoilderItemData::IsAttackable(MapItemData& item) {
  const bool own = item.PartyId() == PartyId();
  if (auto* troop = dynamic_cast<SoilderItemData*>(&item)) return !own && !troop->IsDead();
  if (!dynamic_cast<MapBuildingData*>(&item)) return false;  // wagons
  if (!own) return true;
  // One's own trees, stones and walls are hit only as the target of an attack order; any
  // other own building never.
  if (!dynamic_cast<AssetMonoData*>(&item) && !RecordKinds::IsWall(item)) return false;
  // The same choice as in ExecuteDelegate; the two must agree, or the troop would walk up to its
  // own wall or tree and not hit it.
  const int target = TempMid != -1 ? TempMid : DelegateMid;
  return DelegateType == SoilderDelegateType::KillItem && item.Mid == target;
}

void SoilderItemData::DelegateExecute_Go(KivaAstar::PathPackage package, std::string& exeLog, int time) {
  // Calls 0 and 1 plan a path; a troop stuck in both stays where it is.
  if (time > 1) return;
  std::stack<Dot> found;
  if (!KivaAstar::AStarWrapper::FindSoilderPath(package, found)) {
    exeLog += "no path to " + package.end.ToString() + ";";
    return;
  }
  std::vector<Dot> path;
  path.reserve(found.size());
  for (; !found.empty(); found.pop()) path.push_back(found.top());

  // Advance along the path, up to the move range.
  const Dot start = TilePosition;
  Dot end = start;
  bool homeReached = false;
  // One more than the move range, because the path starts with the troop's own tile: range 3 looks
  // at path[0] to path[3].
  const std::size_t steps = std::min(path.size(), static_cast<std::size_t>((Movement ? Movement->MoveRange : 0) + 1));
  const std::string me = PartyId();
  // A tile can be walked over without becoming the end of the walk. If path[1] holds a troop of
  // the same party and path[2] is empty, a range of 2 ends on path[2], but a range of 1 leaves end
  // at the start.
  for (std::size_t i = 0; i < steps; ++i) {
    const Dot tile = path[i];
    auto item = OnTile(tile);
    if (!item) {
      end = tile;
      if (tile == DelegateDot) {
        CancelDelegate();
        break;
      }
      continue;
    }
    if (dynamic_cast<MapBuildingData*>(item.get())) {
      if (package.SoilderDelegateType == SoilderDelegateType::GoHouse && item->Mid == package.targetMid) {
        end = tile;
        CancelDelegate();
        homeReached = true;
        break;
      }
      if (item->Mid == BelongSoilderHouseMid) continue;
      break;
    }
    if (RecordKinds::IsTroop(*item)) {
      if (item->PartyId() != me) break;
      if (item.get() == this) end = tile;
      continue;
    }
  }

  // Stuck in front of the first step: try again around the tile before the goal.
  if (end == start && package.SoilderDelegateType != SoilderDelegateType::GoHouse && path.size() >= 3) {
    package.ManualBanDot().Add(path[path.size() - 2]);
    // The size test above keeps the banned tile apart from the troop's own: with three tiles
    // path[1] is banned, with two it would have been path[0].
    exeLog += "stuck, banning " + path[path.size() - 2].ToString() + ";";
    DelegateExecute_Go(std::move(package), exeLog, time + 1);
    return;
  }

  // Act on the tile after the end of the walk.
  std::size_t at = 0;
  while (at < path.size() && path[at] != end) ++at;
  // The package still holds the order as planned, although CancelDelegate has run by now.
  if (homeReached && package.SoilderDelegateType == SoilderDelegateType::GoHouse) {
    auto barracks = RecordAs<SoilderHouseData>(OnTile(end));
    if (barracks && barracks->Mid == package.targetMid) {
      GoHome(barracks->TilePosition, true);
      return;
    }
  }
  GameManager::ItemPtr next = at + 1 < path.size() ? OnTile(path[at + 1]) : nullptr;
  if (!next || !IsAttackable(*next)) {
    GoTo(end, true);
    return;
  }
  // The record moves without its own animation, as showGoTo below plays the walk and then the blow
  // with the result already worked out.
  GoTo(end, false);
  auto* victim = dynamic_cast<IHealth*>(next.get());
  DamagePackage hit = DoAttack(end, victim);
  if (MapItem* view = Item()) {
    const Dot target = path[at + 1];
    TroopViewHooks::showGoTo(*view, start, end, [view, end, target, hit] { TroopViewHooks::showDoAttack(*view, end, target, hit); },
                             false);
  }
  if (package.SoilderDelegateType == SoilderDelegateType::KillItem && next->Mid == package.targetMid) {
    GameManager::ItemPtr still;
    // The order ends when the target has left the game state or is a totem that now belongs to the
    // troop's party; otherwise it stands for the next round.
    if (!GameManager::TryGetItemData(package.targetMid, still) || IsOwnTotem(still, me)) {
      CancelDelegate();
      if (IsAI()) {
        DelegateType = SoilderDelegateType::GoHouse;
        DelegateMid = BelongSoilderHouseMid;
      }
    }
  }
}
