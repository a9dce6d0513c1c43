#pragma once
// A small world for the wagon tests: the troop world's tribes, heroes and recorded calls, plus
// goods and warehouse tables written here, the map's own movement rules, warehouses and wagons
// placed on a bare grid, and the wagon view's calls recorded.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/grid/AStarWrapper.h"
#include "core/state/GameDailyEventData.h"
#include "flow/report/GameEventManager.h"
#include "map/MapPathRules.h"
#include "military/transport/TransporterData.h"
#include "military/transport/TransporterViewHooks.h"
#include "military/troop/TroopWorld.h"
#include "tribes/RecordClasses.h"

namespace wagonworld {

// wood takes 1 room a unit, stone 2; both are materials. A warehouse holds 100 of each
// category and loads 100 on a wagon.
inline const char* kGoodsConfig =
    "id\tgoods\tname\tintro\tcost\tplace\tindex\ttranslate\tcoin\tspecial\n"
    "Id\tGoodsId\tName\tIntroduce\tCost\tSavePlace\tWarehouseIndex\tTranslateIndex\tCostCoin\tSpecialIndex\n"
    "1\twood\t木材\t-\t1\t1\t3\t0\t1\t0\n"
    "2\tstone\t石材\t-\t1\t2\t3\t0\t1\t0\n";

inline const char* kWarehouseConfig =
    "id\tprefab\tlv\tmax\tcars\tload\n"
    "Id\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n"
    "1\twarehouse\t1\t100\t2\t100\n";

using Load = engine::serial::List<SingleReward>;

class WagonWorld : public troopworld::TroopWorld {
 protected:
  std::vector<std::string> wagonCalls;  // the wagon views' calls, in order
  int heroes = 0;

  void SetUp() override {
    TroopWorld::SetUp();
    stateworld::WriteTable(root, "GoodsConfig", kGoodsConfig);
    stateworld::WriteTable(root, "WarehouseConfig", kWarehouseConfig);
    KivaConfigReader::ConfigReader::Reset();
    tribes::InstallMapRecordClasses();
    KivaAstar::AStarWrapper::SetRules(std::make_shared<MapPathRules>());
    GameEventManager::Reset();
    TransporterViewHooks::Reset();
    TransporterViewHooks::refreshHealthBar = [this](MapItem& v, bool acted) {
      wagonCalls.push_back("bar " + std::to_string(v.mapMid) + (acted ? " acted" : " idle"));
    };
    TransporterViewHooks::respawn = [this](MapItem& v) { wagonCalls.push_back("spawn " + std::to_string(v.mapMid)); };
    TransporterViewHooks::showGoTo = [this](MapItem& v, Dot from, Dot to, std::function<void()>) {
      wagonCalls.push_back("goto " + std::to_string(v.mapMid) + " " + from.ToString() + "->" + to.ToString());
    };
    TransporterViewHooks::showGoWarehouse = [this](MapItem& v, Dot pos) {
      wagonCalls.push_back("drive in " + std::to_string(v.mapMid) + " " + pos.ToString());
    };
    TransporterViewHooks::refreshOnDamage = [this](MapItem& v) { wagonCalls.push_back("damage " + std::to_string(v.mapMid)); };
  }
  void TearDown() override {
    TransporterViewHooks::Reset();
    KivaAstar::AStarWrapper::Reset();
    GameEventManager::Reset();
    TroopWorld::TearDown();
  }

  static Load LoadOf(std::initializer_list<SingleReward> goods) {
    Load l = Load::New();
    for (const SingleReward& r : goods) l.Add(r);
    return l;
  }

  // A registered, idle warehouse of `party` on `tile` holding `stock`.
  static std::shared_ptr<WareHouseData> Warehouse(int mid, const std::string& party, Dot tile,
                                                  std::vector<SingleReward> stock = {}) {
    auto w = std::make_shared<WareHouseData>("warehouse", mid);
    w->TilePosition = tile;
    w->_partyId = party;
    w->Lv = 1;
    w->State = BuildingState::Idle;
    stateworld::Stock(*w, stock);
    GameManager::SetBuilding(w, false);
    return w;
  }

  // A registered wagon of `party` on `tile` with its own hero (青禾's row), carrying `goods`.
  std::shared_ptr<TransporterData> Wagon(int n, const std::string& party, Dot tile, Load goods, int home = 0) {
    const std::string hero = "driver" + std::to_string(++heroes);
    Hero(hero, "h2", party);
    auto w = std::make_shared<TransporterData>("transporter", 1600000000 + n, tile, 100, hero, party, home,
                                               std::move(goods));
    GameManager::SetBuilding(w, true);
    GameManager::GetHero(hero)->LocalMid = w->Mid;
    return w;
  }

  // A troop of `party` with its own hero standing on `tile`.
  std::shared_ptr<SoilderItemData> Unit(int n, const std::string& party, Dot tile) {
    const std::string hero = "leader" + std::to_string(++heroes);
    Hero(hero, "h1", party);
    return Troop(1500000000 + n, party, tile, 10, hero);
  }

  static bool Filed(const MapItemData& r) {
    GameManager::ItemPtr found;
    return GameManager::TryGetItemData(r.Mid, found) && found.get() == &r;
  }
  static std::vector<std::string> Report() {
    std::vector<std::string> out;
    for (const auto& d : GameManager::pdata->_dailyEvents) out.push_back(std::string(d->title) + ":" + std::string(d->content));
    return out;
  }
  static std::string Goods(const engine::serial::List<SingleReward>& l) {
    std::string out;
    for (const SingleReward& r : l) out += (out.empty() ? "" : " ") + r.id + "*" + std::to_string(r.count);
    return out;
  }
};

}  // namespace wagonworld
