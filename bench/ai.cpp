// The computer tribes' weekly turn (EnemyAI::AiExecute) over generated maps of 10,000, 20,000
// and 100,000 items, and a first start (layouts recorded, the game stocked, the record file and
// the slot written) at 20,000. Targets: the turn under 10 ms at 20,000 items and growing at
// most 12 times from 10,000 to 100,000; the first start under 100 ms at 20,000.
//
// Every totem (20 x 20 tiles) belongs to one of two computer tribes and holds in a fixed
// pattern a warehouse, houses with their side tiles, fields, a barracks and trees; the turn
// runs on a state that has played a few turns already, as in a game under way.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/EvictCaches.h"
#include "bench/GameWorld.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAI.h"

namespace {

constexpr int kRowWidth = 200;
constexpr int kAreaSide = 20;

template <class T>
std::shared_ptr<T> Building(const char* prefab, int mid, Dot tile) {
  auto b = std::make_shared<T>(prefab, mid);
  b->TilePosition = tile;
  b->Lv = 1;
  b->StartIdle(9999);
  return b;
}

std::shared_ptr<PlayerData> Generate(int count) {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->SaveFileName = "kiva_1";
  pd->PlayerTribeId = "Player";
  pd->gameTime = GameTime(1, 3, 1, 7);
  for (const char* id : {"Player", "Party1", "Party2", "Wild"}) {
    pd->Parties.Add(std::make_shared<PartyData>(id));
    pd->Parties.View().back()->ActiveValue = 100;
  }
  auto& items = pd->MapItemDatas;
  const int rows = (count + kRowWidth - 1) / kRowWidth;
  int totems = 0;
  for (int bx = 0; bx < kRowWidth; bx += kAreaSide) {
    for (int by = 0; by < rows; by += kAreaSide) {
      auto t = std::make_shared<TotemData>("totem1", ++totems);
      t->TilePosition = Dot(bx, by);
      t->_partyId = totems % 2 ? "Party1" : "Party2";
      t->TotemName = "图腾";
      t->Lv = 1;
      t->StartIdle(9999);
      t->_affectArea = engine::serial::List<Dot>::New();
      for (int x = bx; x < bx + kAreaSide; ++x)
        for (int y = by; y < by + kAreaSide; ++y) t->_affectArea.Add(Dot(x, y));
      items.Add(t);
      auto w = Building<WareHouseData>("warehouse", 200000000 + totems, Dot(bx + 1, by));
      w->Goods().Add(std::make_shared<GoodsData>("food", 100));
      w->Goods().Add(std::make_shared<GoodsData>("wood", 100));
      items.Add(w);
      auto s = Building<SoilderHouseData>("soilderhouse1", 700000000 + totems, Dot(bx + 2, by));
      s->Dots();
      items.Add(s);
    }
  }
  int house = 100000000, side = 1700000000, field = 300000000, tree = 900000000;
  for (int i = 0; items.Count() < count; ++i) {
    Dot tile(i % kRowWidth, i / kRowWidth);
    if (tile.X % kAreaSide <= 2 && tile.Y % kAreaSide == 0) continue;  // totem, warehouse, barracks
    switch (i % 8) {
      case 0:
      case 1:
        items.Add(Building<HouseData>("house", ++house, tile));
        break;
      case 2:
        items.Add(std::make_shared<MapBuildingData>("house", tile, ++side, true, house));
        break;
      case 3:
        items.Add(Building<FieldData>("field1", ++field, tile));
        break;
      default:
        items.Add(Building<AssetMonoData>(i % 2 ? "tree1" : "stone1", ++tree, tile));
        break;
    }
  }
  return pd;
}

void StartGame(int count) {
  benchworld::SetUpGame("kiva-bench-ai");
  GameManager::Reset();
  GameManager::pdata = Generate(count);
  GameManager::Init();
  AiDataCenter::Reset();
  std::filesystem::remove(Util::SaveFilePath(EnemyAI::RecordFileName("kiva_1")));
}

// Arguments: item count, cold (1: caches emptied before each turn) or warm (0: turns back to
// back, where small maps run from the caches and 100,000 items cannot). Sizes compare on cold
// runs.
void BM_AiExecute(benchmark::State& state) {
  StartGame(static_cast<int>(state.range(0)));
  EnemyAI::Active();
  for (int i = 0; i < 3; ++i) {
    AiDataCenter::PassOneRound();
    EnemyAI::AiExecute();
  }
  const bool cold = state.range(1) != 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      benchcache::EvictCaches();
      state.ResumeTiming();
    }
    AiDataCenter::PassOneRound();
    EnemyAI::AiExecute();
  }
  state.counters["items"] = static_cast<double>(state.range(0));
}

void BM_FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The slot written in the background by the start before is on disk first.
    Util::FinishSave();
    StartGame(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    EnemyAI::Active();
  }
}

}  // namespace

BENCHMARK(BM_AiExecute)->Apply([](benchmark::internal::Benchmark* b) {
  for (int cold : {1, 0})
    for (int count : {10000, 20000, 100000}) b->Args({count, cold});
  b->ArgNames({"items", "cold"})->Unit(benchmark::kMillisecond);
});
BENCHMARK(BM_FirstStart)->Arg(20000)->ArgName("items")->Iterations(10)->Unit(benchmark::kMillisecond);
