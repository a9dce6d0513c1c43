// The weekly pass of 300 barracks of three slots each (SoilderHouseData::PassOneRound) over the
// shipped rules: every slot's soldiers eat from their totem's warehouse, every slot recruits
// and pays for its recruits, and every timer steps. The goal is under 2 ms for the 300; the
// counter "ms" is the time of one pass. Each pass starts from the same slots: between passes
// (untimed) they are set back to 20 soldiers, recruiting again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/GameWorld.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "flow/report/GameEventManager.h"
#include "military/barracks/SoilderHouseData.h"
#include "tests/support/TestHost.h"
#include "tribes/RecordClasses.h"

namespace {

constexpr int kBarracks = 300;
constexpr int kPerTotem = 20;  // barracks in each totem's 20 x 20 area
constexpr int kSoldiers = 20;

void SetUpWorld() { benchworld::SetUpGame("kiva-bench-barracks"); }

struct World {
  std::vector<std::shared_ptr<SoilderHouseData>> barracks;
  std::vector<std::shared_ptr<HeroData>> heroes;  // slot by slot
  std::vector<std::shared_ptr<WareHouseData>> stores;
  std::vector<std::shared_ptr<HouseData>> houses;
};

// Fifteen totems, two of three the player's, each with a well-stocked warehouse, a large house
// and twenty barracks of the large kind.
World Build() {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->PlayerTribeId = "Player";
  for (const char* id : {"Player", "Party1", "Wild"}) pd->Parties.Add(std::make_shared<PartyData>(id));
  GameManager::pdata = pd;
  World w;
  const int totems = kBarracks / kPerTotem;
  for (int t = 0; t < totems; ++t) {
    const int x0 = t * 20;
    auto totem = std::make_shared<TotemData>("totem1", t + 1);
    totem->TilePosition = Dot(x0, 0);
    totem->_partyId = t % 3 ? "Player" : "Party1";
    totem->TotemName = "图腾";
    totem->State = BuildingState::Idle;
    totem->FinishTime = 9999;
    totem->_affectArea = engine::serial::List<Dot>::New();
    for (int x = x0; x < x0 + 20; ++x)
      for (int y = 0; y < 20; ++y) totem->_affectArea.Add(Dot(x, y));
    pd->MapItemDatas.Add(totem);
    auto store = std::make_shared<WareHouseData>("warehouse", 200000001 + t);
    store->TilePosition = Dot(x0 + 1, 1);
    store->StartIdle(9999);
    pd->MapItemDatas.Add(store);
    w.stores.push_back(store);
    auto house = std::make_shared<HouseData>("house", 100000001 + t);
    house->TilePosition = Dot(x0 + 2, 1);
    house->StartIdle(9999);
    pd->MapItemDatas.Add(house);
    w.houses.push_back(house);
    for (int i = 0; i < kPerTotem; ++i) {
      auto b = std::make_shared<SoilderHouseData>("soilderhouse2", 700000001 + t * kPerTotem + i);
      b->TilePosition = Dot(x0 + 2 * (i % 10), 4 + 3 * (i / 10));
      b->StartIdle(9999);
      pd->MapItemDatas.Add(b);
      w.barracks.push_back(b);
    }
  }
  GameManager::Init();
  int hero = 0;
  for (const auto& b : w.barracks) {
    const std::string party = b->PartyId();
    for (SoilderHouseDotData* slot : b->Dots()) {
      slot->IsBuilt = true;
      slot->Type = HeroType::infantry;
      slot->Lv = 2;
      auto h = std::make_shared<HeroData>();
      h->OnlyId = "bh" + std::to_string(++hero);
      h->HeroId = "h1";
      h->LocalParty = party;
      h->Lv = 1;
      pd->heros.Add(h);
      w.heroes.push_back(h);
    }
  }
  return w;
}

// Back to the pass's starting point: 20 soldiers a slot recruiting with its own hero, full
// stores and houses, and points to pay with.
void Restock(World& w) {
  std::size_t hero = 0;
  for (const auto& b : w.barracks) {
    for (SoilderHouseDotData* slot : b->Dots()) {
      const auto& h = w.heroes[hero++];
      slot->CurrentSoilderCount = kSoldiers;
      slot->IsOnHiring = true;
      slot->HeroOnlyId = h->OnlyId;
      h->LocalMid = b->Mid;
    }
  }
  for (const auto& s : w.stores) {
    s->Goods().Clear();
    for (const char* id : {"food", "coin"}) s->Goods().Add(std::make_shared<GoodsData>(id, 1000000));
  }
  for (const auto& h : w.houses) {
    h->currentPopulation = 100000;
    h->workPeople = 0;
  }
  for (const auto& p : GameManager::pdata->Parties) p->ActiveValue = 1000000;
  GameEventManager::Reset();
}

void BM_BarracksWeeklyPass(benchmark::State& state) {
  SetUpWorld();
  engine::Random::Seed(3);
  World w = Build();
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restock(w);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (const auto& b : w.barracks) b->PassOneRound();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms"] = total / static_cast<double>(state.iterations());
  int soldiers = 0;
  for (const auto& b : w.barracks) soldiers += b->TotalSoilderCount();
  state.counters["soldiers"] = soldiers;
  GameManager::Reset();
}
BENCHMARK(BM_BarracksWeeklyPass)->Unit(benchmark::kMillisecond);

}  // namespace
