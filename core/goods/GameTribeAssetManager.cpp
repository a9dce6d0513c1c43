/*
 * Answers whether a totem can pay or store a list of amounts, and moves the goods, action points
 * and people when it does. Cost lists are split by id: the pseudo ids go to the tribe's points or
 * the houses, "time" is dropped, and the rest goes to the warehouses one after another, each
 * handing on what it lacks. A TotemAssets carries the looked-up warehouses and houses through one
 * run of such calls. Payments take what is there without a check of their own, so the check has to
 * come first.
 */
#include "core/goods/GameTribeAssetManager.h"

#include "core/goods/BookData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/PeopleHouses.h"
#include "core/state/StateHooks.h"
#include "core/state/WeaponData.h"

namespace {

using Rewards = GameTribeAssetManager::Rewards;

bool Is(const SingleReward& r, const char* pseudoId) { return r.id == pseudoId; }

// Takes the goods from the totem's warehouses in their order, each giving what it has and
// passing the rest on. What none has is not taken. Returns what is still missing.
Rewards PayGoods(TotemAssets& totem, Rewards goods) {
  // A cost of pseudo ids alone ends here, before the warehouses are looked up.
  if (goods.empty()) return goods;
  for (const auto& w : totem.Warehouses()) {
    // The list is both input and output, which works because UsePart collects the missing part in
    // a list of its own and assigns it last. With 10 needed, a first warehouse holding 4 and a
    // second holding 20, the first drops to 0 and leaves 6, the second drops to 14 and leaves an
    // empty list, and the loop stops.
    if (w->UsePart(goods, goods)) break;
  }
  return goods;
}

void RefreshHud() {
  StateHooks::refreshHud();
}

// The first of the warehouses nearest to the tile (ties go to the earlier one); none 9999 or
// more steps away is taken.
std::shared_ptr<WareHouseData> Nearest(const engine::serial::List<std::shared_ptr<WareHouseData>>& warehouses,
                                       const Dot& dot) {
  std::shared_ptr<WareHouseData> best;
  int bound = 9999;
  for (const auto& w : warehouses) {
    int distance = Dot::ManhattanDistance(w->TilePosition, dot);
    if (distance < bound) {
      bound = distance;
      best = w;
    }
  }
  return best;
}

void PutOne(const std::shared_ptr<WareHouseData>& warehouse, const SingleReward& d) {
  // Without a warehouse the amount is dropped silently; the HUD refresh still runs.
  if (warehouse) warehouse->PutIn(Rewards{d});
  RefreshHud();
}

// The part of paying that both building payments share; `hire` settles the workers.
template <class Hire>
void PayForBuilding(TotemAssets& totem, const std::shared_ptr<MapBuildingData>& order, const Rewards& d, Hire hire) {
  // Goods are gathered here and paid in one pass after the loop, while points and workers are
  // settled as their entries are met.
  Rewards goods;
  for (const SingleReward& r : d) {
    if (Is(r, Const::ActiveRewardString)) {
      if (!order) {
        // Points and workers need the building to know whom to charge. Without one the entry is
        // logged and skipped, and the goods in the same list are still paid.
        DevelopHelper::LogError("action points paid without a building");
        continue;
      }
      // Nothing stops the points from going below 0, so the caller must have tested them. A
      // building whose party is not found pays no points.
      if (auto party = EnemyManager::GetParty(order->PartyId())) party->ActiveValue -= r.count;
    } else if (Is(r, Const::PopulationRewardString)) {
      if (!order) {
        DevelopHelper::LogError("workers paid without a building");
        continue;
      }
      hire(r.count);
    } else if (!Is(r, Const::TimeRewardString)) {
      goods.push_back(r);
    }
  }
  PayGoods(totem, std::move(goods));
}

}  // namespace

const engine::serial::List<std::shared_ptr<WareHouseData>>& TotemAssets::Warehouses() {
  // The flag records that the lookup was made, which the list itself cannot tell: a null or empty
  // result is a valid answer and must not be looked up again.
  if (!haveWarehouses_) {
    warehouses_ = GameManager::GetTotemWarehouses(totemMid_);
    haveWarehouses_ = true;
  }
  return warehouses_;
}

const std::vector<std::shared_ptr<MapBuildingData>>& TotemAssets::Houses() {
  if (!haveHouses_) {
    houses_ = PeopleHouses::Of(totemMid_);
    haveHouses_ = true;
  }
  return houses_;
}

void TotemAssets::Forget() {
  // Clearing the flags forces the new lookup; emptying the lists also lets go of the buildings
  // they held. References handed out earlier by Warehouses() and Houses() refer to these same
  // members, so they must be fetched again.
  haveWarehouses_ = haveHouses_ = false;
  warehouses_ = nullptr;
  houses_.clear();
}

bool GameTribeAssetManager::EnoughGoodsListInTotem(int totemMid, const Rewards& d, Rewards& more) {
  // The lookups last for this one call; use the TotemAssets overload to share them between
  // several.
  TotemAssets totem(totemMid);
  return EnoughGoodsListInTotem(totem, d, more);
}

bool GameTribeAssetManager::EnoughGoodsListInTotem(TotemAssets& totem, const Rewards& d, Rewards& more) {
  const int totemMid = totem.TotemMid();
  bool ok = true;
  Rewards shortfalls;
  Rewards goods;
  for (const SingleReward& r : d) {
    if (Is(r, Const::ActiveRewardString)) {
      // The points of the tribe that pays: the tribe of the totem.
      auto record = GameManager::FindTotemRecord(totemMid);
      // A totem without a record or a party counts as having 0 points, so a positive cost in
      // points then fails in full.
      auto payer = record ? EnemyManager::GetParty(record->PartyId()) : nullptr;
      int value = payer ? payer->ActiveValue : 0;
      if (value < r.count) {
        // With 3 points and a cost of 5, the entry reports the 2 that are lacking.
        shortfalls.emplace_back(Const::ActiveRewardString, r.count - value, 0);
        ok = false;
      }
    } else if (Is(r, Const::PopulationRewardString)) {
      int lack = 0;
      if (!GameManager::EnoughFreePeople(totem.Houses(), r.count, lack)) {
        shortfalls.emplace_back(Const::PopulationRewardString, lack, 0);
        ok = false;
      }
    } else if (!Is(r, Const::TimeRewardString)) {
      goods.push_back(r);
    }
  }
  // Nothing is left to ask the warehouses. Without this return, a totem that has no warehouse
  // would fail a cost made only of people, points or time.
  if (ok && goods.empty()) {
    more.clear();
    return true;
  }
  for (const auto& w : totem.Warehouses()) {
    // The warehouse test stands before ok so that it still runs when points or people are short;
    // it narrows goods to what is lacking so far. For 10 needed with 4 in the first warehouse and
    // 20 in the second, goods goes from 10 to 6 to empty. The early success needs both the goods
    // covered and ok true.
    if (w->CheckEnoughGoods(goods, goods) && ok) {
      more.clear();
      return true;
    }
  }
  more = std::move(goods);
  more.insert(more.end(), shortfalls.begin(), shortfalls.end());
  return false;
}

bool GameTribeAssetManager::EnoughGoodsInTotem(int totemMid, const SingleReward& need) {
  Rewards more;
  return EnoughGoodsListInTotem(totemMid, Rewards{need}, more);
}

bool GameTribeAssetManager::CheckGoodCanSetIn(int totemMid, const SingleReward& d, SingleReward& more) {
  // Starting from the whole amount means a totem without warehouses reports all of it as not
  // fitting.
  more = d;
  for (const auto& w : GameManager::GetTotemWarehouses(totemMid)) {
    // The rest left by one warehouse becomes the question to the next. If 10 pieces are asked and
    // the first has room for 7, the second is asked about 3.
    if (w->CheckCanPutIn(more, more)) return true;
  }
  return false;
}

bool GameTribeAssetManager::CheckGoodCanSetIn(int totemMid, const Rewards& d, Rewards& more) {
  more = d;
  for (const auto& w : GameManager::GetTotemWarehouses(totemMid)) {
    if (w->CheckCanPutIn(more, more)) return true;
  }
  return false;
}

void GameTribeAssetManager::UseTribeAssets(int totemMid, const std::shared_ptr<MapBuildingData>& order,
                                           const Rewards& d) {
  TotemAssets totem(totemMid);
  PayForBuilding(totem, order, d, [&](int count) {
    // PayForBuilding runs this only when order is not null, so it can be dereferenced here. What
    // GameManager::HirePeople returns is handed on to the building.
    order->HirePeople(GameManager::HirePeople(totemMid, order, count, 1));
  });
}

void GameTribeAssetManager::UseTribeAssetsIncludeKillPeople(int totemMid, const std::shared_ptr<MapBuildingData>& order,
                                                            const Rewards& d) {
  TotemAssets totem(totemMid);
  UseTribeAssetsIncludeKillPeople(totem, order, d);
}

void GameTribeAssetManager::UseTribeAssetsIncludeKillPeople(TotemAssets& totem, const std::shared_ptr<MapBuildingData>& order,
                                                            const Rewards& d) {
  // People are taken from the houses kept in totem, and the result is not passed to the building,
  // unlike in UseTribeAssets.
  PayForBuilding(totem, order, d, [&](int count) { GameManager::GetPeople(totem.Houses(), count); });
}

void GameTribeAssetManager::UseTribeAssetExceptPopulation(int totemMid, const Rewards& d) {
  Rewards goods;
  for (const SingleReward& r : d) {
    // With the pseudo ids left out, PayGoods receives only ids meant for warehouse stock.
    if (Is(r, Const::ActiveRewardString) || Is(r, Const::PopulationRewardString) || Is(r, Const::TimeRewardString)) continue;
    goods.push_back(r);
  }
  TotemAssets totem(totemMid);
  PayGoods(totem, std::move(goods));
}

bool GameTribeAssetManager::TryUseAsset(int totemMid, const SingleReward& need, SingleReward& more) {
  TotemAssets totem(totemMid);
  return TryUseAsset(totem, need, more);
}

bool GameTribeAssetManager::TryUseAsset(TotemAssets& totem, const SingleReward& need, SingleReward& more) {
  // A false result does not undo the payment. With 8 needed and 5 in stock, the 5 are taken, more
  // holds 3 and the call returns false. The request has one entry, so the rest has at most one.
  Rewards rest = PayGoods(totem, Rewards{need});
  if (rest.empty()) {
    more = SingleReward(need.id, 0, 0);
    return true;
  }
  more = rest.front();
  return false;
}

void GameTribeAssetManager::SetGoodIn(const Dot& dot, const SingleReward& d) {
  auto totem = GameManager::GetBelongTotemRecord(dot);
  // The tile picks the totem, and then the nearest warehouse of that totem is used, even if
  // another totem's warehouse is closer.
  PutOne(totem ? Nearest(GameManager::GetTotemWarehouses(totem->Mid), dot) : nullptr, d);
}

void GameTribeAssetManager::SetGoodIn(const Dot& dot, const Rewards& list) {
  // Each entry goes through the single-amount path, so the warehouse is looked up and the HUD
  // refreshed once per entry.
  for (const SingleReward& d : list) SetGoodIn(dot, d);
}

// The totem's own warehouses, whichever totem's area the totem's tile lies in.
void GameTribeAssetManager::SetGoodIn(int totemMid, const SingleReward& d) {
  // An unknown totem is only logged; ReceivingWarehouse then returns null and PutOne stores
  // nothing.
  if (!GameManager::FindTotemRecord(totemMid)) DevelopHelper::LogError("SetGoodIn: no totem " + std::to_string(totemMid));
  PutOne(ReceivingWarehouse(totemMid), d);
}

std::shared_ptr<WareHouseData> GameTribeAssetManager::ReceivingWarehouse(int totemMid) {
  auto totem = GameManager::FindTotemRecord(totemMid);
  return totem ? Nearest(GameManager::GetTotemWarehouses(totemMid), totem->TilePosition) : nullptr;
}

void GameTribeAssetManager::SetGoodIn(int totemMid, const Rewards& list) {
  for (const SingleReward& d : list) SetGoodIn(totemMid, d);
}

void GameTribeAssetManager::AddNewWeapon(const std::string& weaponId) {
  auto me = EnemyManager::GetMe();
  // Without a player tribe the call does nothing and logs nothing.
  if (!me) return;
  auto treasure = DataConstructor::GetConfigWeapon(weaponId);
  if (!treasure) {
    DevelopHelper::LogError("AddNewWeapon: no treasure " + weaponId + " in the table");
    return;
  }
  me->Weapons().Add(treasure);
}

void GameTribeAssetManager::AddNewBook(const std::string& bookId, int count) {
  auto me = EnemyManager::GetMe();
  if (!me) return;
  for (const auto& b : me->Books()) {
    if (b && b->GoodsId == bookId) {
      // Stacks emptied by UseBook stay in the list, so a book gained again refills its old stack.
      b->Count += count;
      return;
    }
  }
  me->Books().Add(std::make_shared<BookData>(bookId, count));
}

bool GameTribeAssetManager::UseBook(const std::string& heroOnlyId, const std::string& bookId) {
  auto stack = EnemyManager::GetBook(GameManager::PlayerPartyId(), bookId);
  // These tests come before anything changes, so a false return leaves hero and stack as they
  // were. The row is tested because BookValue() gives 0 without one, which would spend the book
  // for nothing.
  if (!stack || stack->Count <= 0 || !stack->Config()) return false;
  GameManager::AddExpToHero(heroOnlyId, stack->BookValue());
  stack->Count -= 1;
  StateHooks::addPlayerEvent("usebook", 1, bookId);
  return true;
}
