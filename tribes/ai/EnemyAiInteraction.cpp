/*
 * Turns threats and orders into barracks dispatches. The defence scans a totem's area for foreign
 * items, while raid and attack first find the closest pair of totems of two tribes. All three then
 * walk the barracks nearest first, send each one's whole garrison and subtract it from a budget
 * until that is used up. The intruder flags are shared state: PreExecute must lower them before
 * HandleTotemDefence raises them for the turn, and TotemExistEnemy reads them afterwards.
 */
#include "tribes/ai/EnemyAiInteraction.h"

#include <cstddef>
#include <limits>

#include "core/grid/Dot.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "economy/totem/TotemData.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "tribes/ai/EnemyAI.h"

OrderedMap<int, bool> EnemyAiInteraction::_aiTotemExistEnemy;
std::string EnemyAiInteraction::logStr;

namespace {

// The tribe of an item in a totem's area. A building takes the tribe of the totem whose area
// holds it; its owning totem is kept on the record, which spares a search of every totem.
std::string OwnerOf(MapItemData& item) {
  // Only non-totem buildings go through their owning totem; troops, other items and totems answer
  // with their own tribe.
  auto* building = dynamic_cast<MapBuildingData*>(&item);
  if (!building || RecordKinds::IsTotem(*building)) return item.PartyId();
  const int belong = building->BelongTotemMid();
  // A negative owner means that no totem holds the building, so it counts as wild.
  if (belong < 0) return Const::WildTotemParyt;
  auto totem = GameManager::FindTotemRecord(belong);
  return totem ? totem->PartyId() : item.PartyId();
}

}  // namespace

void EnemyAiInteraction::Active() { _aiTotemExistEnemy.Clear(); }

// Keeps the known totems as keys and lowers their flags, whereas Active drops the keys too.
void EnemyAiInteraction::PreExecute() {
  OrderedMap<int, bool> cleared;
  _aiTotemExistEnemy.ForEach([&](int mid, bool) { cleared.Set(mid, false); });
  _aiTotemExistEnemy = std::move(cleared);
}

bool EnemyAiInteraction::TotemExistEnemy(int totemMid) {
  const bool* flag = _aiTotemExistEnemy.Find(totemMid);
  // A missing entry gives a null pointer, which the test reads as no enemy.
  return flag && *flag;
}

void EnemyAiInteraction::HandleTotemDefence(int totemMid) {
  auto totem = GameManager::FindTotemRecord(totemMid);
  auto td = std::dynamic_pointer_cast<TotemData>(totem);
  if (!td) return;
  const std::string party = td->PartyId();
  // The player's and wild totems get no automatic defence, so their flags are never raised here.
  if (party == GameManager::PlayerPartyId() || party == Const::WildTotemParyt) return;
  std::vector<std::shared_ptr<MapItemData>> enemies;
  for (const Dot& tile : td->AffectArea()) {
    GameManager::ItemPtr item;
    if (!GameManager::TryGetItemData(tile, item) || !item || item->IsGarbage) continue;
    const std::string other = OwnerOf(*item);
    // Tested before the relationship, so a tribe is never looked up against itself.
    if (other == party) continue;
    if (GameManager::GetRelationship(party, other)->isBrother) continue;
    enemies.push_back(item);
  }
  if (enemies.empty()) return;
  // The flag goes up for any foreign item found, even if no barracks can answer it.
  _aiTotemExistEnemy.Set(totemMid, true);
  ExecuteDefenceAttack(totemMid, enemies);
}

std::vector<std::shared_ptr<SoilderHouseData>> EnemyAiInteraction::BarracksNearestTo(int totemMid, Dot target) {
  auto houses = GameManager::GetAllSpItemInTotem<SoilderHouseData>(totemMid);
  // Neighbours swap only when the first is strictly farther: ties keep the area order.
  for (std::size_t pass = 0; pass + 1 < houses.size(); ++pass) {
    // Each pass moves the farthest remaining barracks to the end, so the next pass can stop one
    // earlier. Using >= instead of > would swap equal distances and lose the area order.
    for (std::size_t i = 0; i + 1 < houses.size() - pass; ++i) {
      if (Dot::ManhattanDistance(houses[i]->TilePosition, target) >
          Dot::ManhattanDistance(houses[i + 1]->TilePosition, target))
        std::swap(houses[i], houses[i + 1]);
    }
  }
  return houses;
}

void EnemyAiInteraction::ExecuteDefenceAttack(int totemMid, const std::vector<std::shared_ptr<MapItemData>>& enemies) {
  if (enemies.empty()) return;
  int power = 0;
  for (const auto& e : enemies)
    if (auto troop = std::dynamic_pointer_cast<SoilderItemData>(e)) power += troop->CurrentHp();
  // Distances are measured from the first intruder in area order only. Soldiers count one for one
  // against troop hit points: for 50 points, garrisons of 30, 15 and 40 leave 20, 5 and -35, so a
  // fourth barracks stays home. Intruders without troops give 0, yet the nearest barracks is still
  // sent, because the test follows the dispatch.
  for (const auto& house : BarracksNearestTo(totemMid, enemies.front()->TilePosition)) {
    // Read before the dispatch, so the budget is charged with the number ordered and not with what
    // remains inside.
    const int n = house->TotalSoilderCount();
    house->GoDefence(totemMid, n);
    power -= n;
    if (power <= 0) break;
  }
}

bool EnemyAiInteraction::GetMinDistanceTwoTotemBetweentParties(const std::string& hostId, const std::string& clientId,
                                                               TotemPair& pair) {
  auto hosts = GameManager::GetPartyAllTotems<TotemData>(hostId);
  auto clients = GameManager::GetPartyAllTotems<TotemData>(clientId);
  if (hosts.empty() || clients.empty()) return false;
  // The largest int makes the first real distance replace the placeholder. When either tribe has
  // no totem, pair is left as the caller passed it.
  pair = TotemPair(hosts.front()->Mid, clients.front()->Mid, std::numeric_limits<int>::max());
  for (const auto& h : hosts) {
    for (const auto& c : clients) {
      const int d = Dot::ManhattanDistance(h->TilePosition, c->TilePosition);
      // Strictly smaller: among distances 12, 9 and 9 the first 9 stays.
      if (d < pair.Distance) pair = TotemPair(h->Mid, c->Mid, d);
    }
  }
  return true;
}

int EnemyAiInteraction::GetTotemSoilderPower(int totemMid) {
  int power = 0;
  // Adds up the barracks' own CurrentHp, not their soldier counts; ExecuteTotemAttack uses the sum
  // as its budget.
  for (const auto& house : GameManager::GetAllSpItemInTotem<SoilderHouseData>(totemMid)) power += house->CurrentHp();
  return power;
}

void EnemyAiInteraction::PartyPlunderCommand(const std::string& attackerPartyId, const std::string& victimPartyId) {
  logStr.clear();
  TotemPair pair;
  // A tribe without a totem has nowhere to raid from or to.
  if (!GetMinDistanceTwoTotemBetweentParties(attackerPartyId, victimPartyId, pair)) return;
  if (pair.Distance >= Const::maxTotemBetweenDistance) return;
  // An attacker that can't be found skips this check and the raid goes on to the next one.
  if (auto attacker = EnemyManager::FindParty(attackerPartyId)) {
    for (const auto& out : attacker->OutsideSoilders())
      if (out.TargetTotemMid == pair.TotemClientMid || out.TargetTotemMid == pair.TotemHostMid) return;
  }
  // A totem that came into being after the first start has no recorded strength to weigh.
  auto record = EnemyAI::GetOriginPlacementData(pair.TotemHostMid);
  if (!record) return;
  int sum = 0;
  for (const auto& house : GameManager::GetAllSpItemInTotem<SoilderHouseData>(pair.TotemHostMid))
    sum += house->TotalSoilderCount();
  // Float keeps the threshold exact enough for small counts: a record of 7 asks for 4.2, so 4
  // soldiers refuse the raid and 5 allow it, while integer division would let 4 through. Exactly
  // 3/5 passes, as 12 of 20 does.
  if (static_cast<float>(sum) < static_cast<float>(record->soilderCount) * 3.0f / 5.0f) return;
  ExecuteTotemSmallAttack(pair.TotemHostMid, pair.TotemClientMid);
}

void EnemyAiInteraction::ExecuteTotemSmallAttack(int attackTotemMid, int victimTotemMid) {
  auto victim = GameManager::FindTotemRecord(victimTotemMid);
  if (!victim) return;
  auto houses = BarracksNearestTo(attackTotemMid, victim->TilePosition);
  if (houses.empty()) return;
  // The raid's size is the capacity of the nearest barracks' first slot. With 10, garrisons of 6,
  // 3 and 5 leave 4, 1 and -4, so three are sent. Without a first slot the budget is 0 and only
  // the nearest goes.
  int budget = houses.front()->dot1 ? houses.front()->dot1->MaxSoilder() : 0;
  for (const auto& house : houses) {
    const int n = house->TotalSoilderCount();
    house->GoPlunder(victimTotemMid, n);
    budget -= n;
    if (budget <= 0) break;
  }
}

void EnemyAiInteraction::PartyAttackCommand(const std::string& attackerPartyId, const std::string& victimPartyId) {
  TotemPair pair;
  if (!GetMinDistanceTwoTotemBetweentParties(attackerPartyId, victimPartyId, pair)) {
    DevelopHelper::Log("no attack: " + attackerPartyId + " or " + victimPartyId + " holds no totem");
    return;
  }
  // Unlike the raid, this order checks neither distance, troops already out nor the strength at
  // home.
  ExecuteTotemAttack(pair.TotemHostMid, pair.TotemClientMid);
}

void EnemyAiInteraction::ExecuteTotemAttack(int attackTotemMid, int victimTotemMid) {
  auto victim = GameManager::FindTotemRecord(victimTotemMid);
  if (!victim) return;
  // Fixed before the first dispatch. If the garrisons together fall short of it, every barracks is
  // sent and the attack still goes ahead.
  int budget = GetTotemSoilderPower(victimTotemMid);
  for (const auto& house : BarracksNearestTo(attackTotemMid, victim->TilePosition)) {
    const int n = house->TotalSoilderCount();
    house->GoAttack(victimTotemMid, n);
    budget -= n;
    if (budget <= 0) break;
  }
}

// Text piles up until the next raid command or Reset empties it.
void EnemyAiInteraction::AddLog(const std::string& text) { logStr += text + "\n"; }

void EnemyAiInteraction::Log(const std::string& text) { DevelopHelper::Log(text); }

void EnemyAiInteraction::Reset() {
  _aiTotemExistEnemy.Clear();
  logStr.clear();
}
