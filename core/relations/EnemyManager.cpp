#include "core/relations/EnemyManager.h"

#include <unordered_map>

#include "core/goods/BookData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/ListIndex.h"
#include "core/state/PlayerData.h"
#include "core/state/WeaponData.h"

std::shared_ptr<PartyData> EnemyManager::GetParty(const std::string& id) {
  if (GameManager::pdata) {
    for (const auto& party : GameManager::pdata->Parties) {
      if (party && party->PartyId == id) return party;
    }
  }
  DevelopHelper::LogError("pdata找不到势力：" + id);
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

bool EnemyManager::IsInteracted(const std::string& partyId) {
  auto me = GetMe();
  if (!me) return false;
  for (const auto& id : me->InteractedPartyIds())
    if (id == partyId) return true;
  return false;
}

void EnemyManager::RegisteInteractionLable(const std::string& partyId) {
  if (auto me = GetMe()) me->InteractedPartyIds().Add(engine::serial::String(partyId));
}

int EnemyManager::GetCharactorGap(int a, int b) {
  const int d = a > b ? a - b : b - a;
  return d <= 50 ? d : 100 - d;
}

void EnemyManager::PassOneRound(int /*day*/) {
  if (!GameManager::pdata) return;
  // Every living tribe takes its round: its action points come back. The relations' weekly
  // drift belongs before this loop, the computer tribes' diplomatic choices inside it.
  for (const auto& party : GameManager::pdata->Parties) {
    if (party && !party->IsDead()) party->PassOneRound();
  }
}
