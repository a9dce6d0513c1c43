#include "core/relations/EnemyManager.h"

#include <unordered_map>

#include "core/goods/BookData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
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

namespace {

using WeaponList = engine::serial::List<std::shared_ptr<WeaponData>>;

// Where the first treasure of each OnlyId sits in a tribe's list: combat reads a hero's
// treasures several times a hit, and a tribe may hold hundreds. Rebuilt when the list changed;
// a hit is checked against the treasure it names (ids can be written in place), a miss is
// confirmed by a walk over the list, so the answer is always the walk's.
class TreasureIndex {
 public:
  std::shared_ptr<WeaponData> Find(const WeaponList& list, const std::string& onlyId) {
    // Lists of games left behind would pile up: start afresh now and then.
    if (entries_.size() > 64 && !entries_.contains(list.Body())) entries_.clear();
    Entry& e = entries_[list.Body()];
    if (!Current(e, list)) Rebuild(e, list);
    if (auto it = e.first.find(onlyId); it != e.first.end()) {
      const auto& w = list[it->second];
      if (w && w->OnlyId == onlyId) return w;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& w = list[i];
      if (!w || w->OnlyId != onlyId) continue;
      Rebuild(e, list);
      return w;
    }
    return nullptr;
  }

 private:
  struct Entry {
    std::weak_ptr<engine::serial::ListBody<std::shared_ptr<WeaponData>>> body;
    std::int32_t version = -1;
    std::size_t size = 0;
    std::unordered_map<std::string, std::size_t> first;
  };

  static bool Current(const Entry& e, const WeaponList& list) {
    return !e.body.expired() && e.body.lock() == list.Shared() && e.version == list.Body()->version &&
           e.size == list.size();
  }

  static void Rebuild(Entry& e, const WeaponList& list) {
    e.body = list.Shared();
    e.version = list.Body()->version;
    e.size = list.size();
    e.first.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]) e.first.try_emplace(list[i]->OnlyId, i);
  }

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace

std::shared_ptr<WeaponData> EnemyManager::GetOnlyWeapon(const std::string& partyId, const std::string& weaponOnlyId) {
  if (auto party = GetParty(partyId)) {
    static TreasureIndex index;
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
  // Every living tribe takes its round: its action points come back. The relations' weekly
  // drift belongs before this loop, the computer tribes' diplomatic choices inside it.
  for (const auto& party : GameManager::pdata->Parties) {
    if (party && !party->IsDead()) party->PassOneRound();
  }
}
