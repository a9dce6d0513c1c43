#include "core/relations/EnemyManager.h"

#include <algorithm>
#include <unordered_map>

#include "core/goods/BookData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/ListIndex.h"
#include "core/state/PlayerData.h"
#include "core/state/WeaponData.h"
#include "engine/Random.h"

namespace {

// The relation of two tribes after a fight: one hit drops a friendly relation to the cap at
// once, and every hit then wears it down by a tenth of its damage.
void WearDown(const std::string& attackerPartyId, const std::string& victimPartyId, int cap, int dmg) {
  // A unit hit by no map item has no tribe to blame, and a tribe never gets a relation with itself.
  if (attackerPartyId.empty() || attackerPartyId == victimPartyId) return;
  auto r = GameManager::GetRelationship(attackerPartyId, victimPartyId);
  if (r->friendValue() > cap) r->friendValue(cap);
  r->friendValue(r->friendValue() - dmg / 10);
}

}  // namespace

std::shared_ptr<PartyData> EnemyManager::GetParty(const std::string& id) {
  if (auto party = FindParty(id)) return party;
  DevelopHelper::LogError("pdata找不到势力：" + id);
  return nullptr;
}

std::shared_ptr<PartyData> EnemyManager::FindParty(const std::string& id) {
  if (!GameManager::pdata) return nullptr;
  for (const auto& party : GameManager::pdata->Parties)
    if (party && party->PartyId == id) return party;
  return nullptr;
}

std::shared_ptr<PartyData> EnemyManager::GetMe() {
  if (!GameManager::pdata) {
    DevelopHelper::LogError("pdata找不到势力：");
    return nullptr;
  }
  return GetParty(GameManager::pdata->PlayerTribeId);
}

std::vector<std::shared_ptr<HeroData>> EnemyManager::GetPartyAllHero(const std::string& partyId) {
  std::vector<std::shared_ptr<HeroData>> heroes;
  if (!GameManager::pdata) return heroes;
  for (const auto& hero : GameManager::pdata->heros) {
    if (hero && hero->LocalParty == partyId) heroes.push_back(hero);
  }
  return heroes;
}

bool EnemyManager::TryGetIdleHero(const std::string& partyId, std::shared_ptr<HeroData>& hero) {
  hero = nullptr;
  if (!GameManager::pdata) return false;
  for (const auto& h : GameManager::pdata->heros) {
    if (h && h->LocalParty == partyId && h->IsFree()) {
      hero = h;
      return true;
    }
  }
  return false;
}


std::shared_ptr<WeaponData> EnemyManager::GetOnlyWeapon(const std::string& partyId, const std::string& weaponOnlyId) {
  if (auto party = GetParty(partyId)) {
    // Combat reads a hero's treasures several times a hit, and a tribe may hold hundreds.
    static ListIndex<WeaponData, &WeaponData::OnlyId> index;
    if (!party->_weapons.IsNull())
      if (auto w = index.Find(party->_weapons, weaponOnlyId)) return w;
  }
  DevelopHelper::LogError("找不到宝物" + partyId + " :[" + weaponOnlyId + "]");
  return nullptr;
}

std::shared_ptr<BookData> EnemyManager::GetBook(const std::string& partyId, const std::string& bookId) {
  if (auto party = GetParty(partyId)) {
    for (const auto& b : party->Books()) {
      if (b && b->GoodsId == bookId) return b;
    }
  }
  DevelopHelper::LogError("找不到书籍" + partyId + " :[" + bookId + "]");
  return nullptr;
}

int EnemyManager::GetEnemyRelationshipToMe(const std::string& id) {
  return GameManager::GetRelationship(GameManager::PlayerPartyId(), id)->friendValue();
}

void EnemyManager::PassOneRound(int /*day*/) {
  if (!GameManager::pdata) return;
  // Each pair drifts once, in the state's order; the wild party's relations stand still.
  for (const auto& r : GameManager::pdata->_relations.View()) {
    if (!r || r->Contain(Const::WildTotemParyt)) continue;
    CaculateRelationChange(*r);
  }
  // Every living tribe takes its round: its action points come back, and a computer tribe
  // makes its diplomatic choices. A tribe dying meanwhile (a raid's capture comes later, in the
  // AI turn) is marked in the same list, so a copy keeps the walk steady.
  const std::vector<std::shared_ptr<PartyData>> parties = GameManager::pdata->Parties.View();
  for (const auto& party : parties) {
    if (party && !party->IsDead()) party->PassOneRound();
  }
}

void EnemyManager::CaculateRelationChange(RelationshipData& r) {
  if (GameManager::IsFreshDrama()) return;
  auto a = FindParty(r.PartyA);
  auto b = FindParty(r.PartyB);
  if (!a || !b || a->IsDead() || b->IsDead()) return;
  r.friendValue(r.friendValue() + engine::Random::Range(-1, 1));
}

int EnemyManager::GetCharactorGap(int a, int b) {
  const int d = a > b ? a - b : b - a;
  return d <= 50 ? d : 100 - d;
}

bool EnemyManager::IsInteracted(const std::string& partyId) {
  auto me = GetMe();
  if (!me) return false;
  for (const auto& id : me->_interactedPartyId.View())
    if (id == partyId) return true;
  return false;
}

void EnemyManager::RegisteInteractionLable(const std::string& partyId) {
  if (auto me = GetMe()) me->InteractedPartyIds().Add(partyId);
}

void EnemyManager::OnMovementDamage(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg) {
  WearDown(attackerPartyId, victimPartyId, 60, dmg);
}

void EnemyManager::OnBuildingDamage(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg) {
  if (victimPartyId == Const::WildTotemParyt) return;
  WearDown(attackerPartyId, victimPartyId, 70, dmg);
}

void EnemyManager::PartyDead(const std::string& id) {
  if (auto party = GetParty(id)) party->IsDead(true);
  CheckGameEnd();
}

void EnemyManager::CheckGameEnd() {
  // Tribes holding totems, in the order their first totem stands in the totem index.
  std::vector<std::string> holders;
  for (const auto& totem : GameManager::GetAllTotemRecords()) {
    if (!totem) continue;
    const std::string party = totem->PartyId();
    if (party == Const::WildTotemParyt) continue;
    if (std::find(holders.begin(), holders.end(), party) == holders.end()) holders.push_back(party);
  }
  if (holders.empty()) DevelopHelper::LogError("致命错误，势力数量为0");
  if (holders.size() >= 2) return;
  GameManager::GameEnd(holders.empty() ? std::string() : holders.front());
}
