#pragma once
// A tribe's wealth is held per totem: the goods in the warehouses of the totem's area, the
// free people of its houses and the tribe's action points. Every question of affording, paying,
// fitting and storing a cost list goes through here. Lists mix goods with the pseudo ids
// "active" (action points), "people" (workers) and "time" (rounds, never paid from stock).
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

class MapBuildingData;
class WareHouseData;

// A totem's warehouses and houses, each looked up in its area when first asked for and then
// kept: one run of checks and payments (a barracks' weekly pass) reads its area once instead
// of once a payment. Only for a run in which no building of the area comes or goes: after a
// call that may build or remove (a hook into other code), Forget() makes the next ask look
// again.
class TotemAssets {
 public:
  explicit TotemAssets(int totemMid) : totemMid_(totemMid) {}
  int TotemMid() const { return totemMid_; }
  // As GameManager::GetTotemWarehouses: null for -1 and an id without an item list.
  const engine::serial::List<std::shared_ptr<WareHouseData>>& Warehouses();
  // As PeopleHouses::Of.
  const std::vector<std::shared_ptr<MapBuildingData>>& Houses();
  void Forget();

 private:
  int totemMid_;
  bool haveWarehouses_ = false;
  bool haveHouses_ = false;
  engine::serial::List<std::shared_ptr<WareHouseData>> warehouses_;
  std::vector<std::shared_ptr<MapBuildingData>> houses_;
};

class GameTribeAssetManager {
 public:
  using Rewards = std::vector<SingleReward>;

  // ---- Checks.
  // Whether the totem can pay the whole list; `more` is what is missing: the goods still
  // lacking after its last warehouse, then the action points and people lacking. The action
  // points tested are those of the totem's own tribe, the tribe that pays.
  static bool EnoughGoodsListInTotem(int totemMid, const Rewards& d, Rewards& more);
  static bool EnoughGoodsListInTotem(TotemAssets& totem, const Rewards& d, Rewards& more);
  static bool EnoughGoodsInTotem(int totemMid, const SingleReward& need);
  // Whether goods fit: each warehouse in turn is asked about what the one before could not
  // take. Only a check: storing puts everything into one warehouse.
  static bool CheckGoodCanSetIn(int totemMid, const SingleReward& d, SingleReward& more);
  static bool CheckGoodCanSetIn(int totemMid, const Rewards& d, Rewards& more);

  // ---- Payments. None of them checks first or fails: callers check beforehand.
  // For the building `order`: action points from the building's tribe, workers hired into
  // the building, goods from the totem's warehouses in their order.
  static void UseTribeAssets(int totemMid, const std::shared_ptr<MapBuildingData>& order, const Rewards& d);
  // The same, except that the workers leave their houses for good (recruiting soldiers).
  static void UseTribeAssetsIncludeKillPeople(int totemMid, const std::shared_ptr<MapBuildingData>& order,
                                              const Rewards& d);
  static void UseTribeAssetsIncludeKillPeople(TotemAssets& totem, const std::shared_ptr<MapBuildingData>& order,
                                              const Rewards& d);
  // Goods without a building: "active" and "people" are skipped.
  static void UseTribeAssetExceptPopulation(int totemMid, const Rewards& d);
  // Takes one good as far as the warehouses have it; `more` is the missing rest, (id, 0) when covered.
  static bool TryUseAsset(int totemMid, const SingleReward& need, SingleReward& more);
  static bool TryUseAsset(TotemAssets& totem, const SingleReward& need, SingleReward& more);

  // ---- Putting in, whatever the room and the warehouse's state; the HUD is refreshed after.
  // Into the warehouse nearest to the tile, of the totem whose area holds it; outside every
  // area nothing is stored.
  static void SetGoodIn(const Dot& dot, const SingleReward& d);
  static void SetGoodIn(const Dot& dot, const Rewards& list);
  // Into that totem's warehouse nearest to the totem's own tile; nothing when it has none.
  static void SetGoodIn(int totemMid, const SingleReward& d);
  static void SetGoodIn(int totemMid, const Rewards& list);
  // The warehouse that SetGoodIn by totem stores into; none when the totem has none.
  static std::shared_ptr<WareHouseData> ReceivingWarehouse(int totemMid);

  // ---- The player's tribe.
  // A new treasure of the table for the player's tribe.
  static void AddNewWeapon(const std::string& weaponId);
  // Adds to the player's book stack of that id, or starts one.
  static void AddNewBook(const std::string& bookId, int count);
  // Feeds one book of the player's stack to the hero: the hero gains the book's experience
  // (a hero at level 100 gains nothing, the book is still spent) and the stack loses one; a
  // stack left at 0 stays. False, nothing spent, when the stack is missing or empty or the
  // book has no experience row.
  static bool UseBook(const std::string& heroOnlyId, const std::string& bookId);
};
