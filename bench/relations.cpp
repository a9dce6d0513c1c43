// The tribes' weekly step (EnemyManager::PassOneRound) with 30 computer tribes, the player's and
// the wild party: every pair's relation drifts, every tribe's action points come back, and
// every computer tribe weighs an act towards each of the 30 others (gifts reach the weekly
// report). Target: under 1 ms. The relation screen's cases follow it.
//
// The tribes' table is the benchmark's own (30 rows, characters spread over 0 to 100), in a
// scratch resource folder; the date lies past the tribes' first acts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/GameWorld.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationHooks.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/UIManager.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"

namespace {

constexpr int kTribes = 30;

std::string TribeId(int i) { return "Party" + std::to_string(i + 1); }

// A resource folder holding only the tribes' table.
void WriteTribesTable() {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kiva-bench-relations-res";
  std::filesystem::create_directories(root / "Configs");
  std::ofstream out(root / "Configs" / "PartyConfig.txt", std::ios::binary);
  out << "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
         "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
         "1\tPlayer\t我的部落\t-\t50\t100\tfood*100\tfood*100\t1\n"
         "2\tWild\t荒野\t-\t50\t0\t0\t0\t0\n";
  for (int i = 0; i < kTribes; ++i) {
    out << i + 3 << "\t" << TribeId(i) << "\t部落" << i + 1 << "\t-\t" << (i * 100) / (kTribes - 1)
        << "\t100\tcoin*100\twood*100$stone*100\t2\n";
  }
  out.close();
  engine::Resources::SetRoot(root);
  KivaConfigReader::ConfigReader::Reset();
}

// Every pair of the 32 tribes related, at values spread over 0 to 100, a few allied.
std::shared_ptr<PlayerData> Generate() {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->SaveFileName = "kiva_1";
  pd->PlayerTribeId = "Player";
  pd->gameTime = GameTime(2, 6, 1, 1);
  pd->Parties.Add(std::make_shared<PartyData>("Player"));
  for (int i = 0; i < kTribes; ++i) pd->Parties.Add(std::make_shared<PartyData>(TribeId(i)));
  pd->Parties.Add(std::make_shared<PartyData>("Wild"));
  int n = 0;
  const auto& parties = pd->Parties.View();
  for (std::size_t a = 0; a < parties.size(); ++a) {
    for (std::size_t b = a + 1; b < parties.size(); ++b) {
      auto r = std::make_shared<RelationshipData>(parties[a]->PartyId, parties[b]->PartyId);
      r->friendValue((n * 37) % 101);
      r->isBrother = n % 7 == 0;
      pd->_relations.Add(r);
      ++n;
    }
  }
  return pd;
}

void BM_WeeklyStep30Tribes(benchmark::State& state) {
  benchworld::SetUpGame("kiva-bench-relations");
  WriteTribesTable();
  RelationHooks::allowEnemyAi = [] { return true; };
  GameManager::pdata = Generate();
  engine::Random::Seed(3);
  for (auto _ : state) {
    EnemyManager::PassOneRound(1);
    state.PauseTiming();
    // The report is read and emptied every round in play.
    GameManager::pdata->_dailyEvents = engine::serial::List<std::shared_ptr<GameDailyEventData>>::New();
    state.ResumeTiming();
  }
  state.counters["relations"] = static_cast<double>(GameManager::pdata->_relations.size());
  GameManager::pdata = nullptr;
}
BENCHMARK(BM_WeeklyStep30Tribes)->Unit(benchmark::kMillisecond);

}  // namespace

// The relation screen on a map of 20,000 items and 8 tribes (the player's and 7 computer
// tribes, 4 totems each; every totem's area holds warehouses with 8 goods, houses and
// barracks among its scenery), with the shipped screen template:
//   BM_RelationScreenRefresh: the listing built again (a row per tribe: people and soldiers
//   summed over its totems);
//   BM_RelationScreenDetail: one tribe's detail (troops, goods and relations summed).
// Target: under 5 ms each. Each prints its average in milliseconds as the counter "ms".
namespace {

constexpr int kScreenTribes = 8;
constexpr int kTotemsPerTribe = 4;
constexpr int kScreenItems = 20000;
constexpr int kScreenArea = 25;  // tiles per side of a totem's area

std::string ScreenTribeId(int i) { return i == 0 ? std::string("Player") : "Party" + std::to_string(i); }

// A resource folder with the tribes' table and the shipped relation screen.
void WriteScreenResources() {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kiva-bench-relation-screen-res";
  std::filesystem::create_directories(root / "Configs");
  std::filesystem::create_directories(root / "PanelPrefabs");
  std::filesystem::copy_file(std::filesystem::path(KIVA_RESOURCES_DIR) / "PanelPrefabs" / "FriendPanel.json",
                             root / "PanelPrefabs" / "FriendPanel.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream out(root / "Configs" / "PartyConfig.txt", std::ios::binary);
  out << "id\tparty\tname\tintro\tcharacter\tactive\tneeds\tgiving\tcolor\n"
         "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n";
  for (int i = 0; i < kScreenTribes; ++i)
    out << i + 1 << "\t" << ScreenTribeId(i) << "\t部落" << i << "\t-\t" << i * 12 << "\t100\tfood*100\tcoin*100\t2\n";
  out.close();
  engine::Resources::SetRoot(root);
  KivaConfigReader::ConfigReader::Reset();
}

std::shared_ptr<PlayerData> ScreenState() {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->SaveFileName = "kiva_1";
  pd->PlayerTribeId = "Player";
  pd->gameTime = GameTime(2, 6, 1, 1);
  for (int i = 0; i < kScreenTribes; ++i) pd->Parties.Add(std::make_shared<PartyData>(ScreenTribeId(i)));
  for (int a = 0; a < kScreenTribes; ++a)
    for (int b = a + 1; b < kScreenTribes; ++b) {
      auto r = std::make_shared<RelationshipData>(ScreenTribeId(a), ScreenTribeId(b));
      r->friendValue((a * 31 + b * 17) % 101);
      pd->_relations.Add(r);
    }
  auto& items = pd->MapItemDatas.EnsureCreated();
  const char* goods[] = {"food", "wood", "coin", "stone", "iron", "wheat", "meat", "mat"};
  constexpr int kTotems = kScreenTribes * kTotemsPerTribe;
  constexpr int kPerTotem = kScreenItems / kTotems;
  int mid = 1;
  for (int t = 0; t < kTotems; ++t) {
    const int x0 = (t % 8) * kScreenArea, y0 = (t / 8) * kScreenArea;
    const std::string party = ScreenTribeId(t / kTotemsPerTribe);
    auto totem = std::make_shared<TotemData>("totem1", mid++);
    totem->TilePosition = Dot(x0 + kScreenArea / 2, y0 + kScreenArea / 2);
    totem->_partyId = party;
    totem->_affectArea = engine::serial::List<Dot>::New();
    for (int x = x0; x < x0 + kScreenArea; ++x)
      for (int y = y0; y < y0 + kScreenArea; ++y) totem->_affectArea.Add(Dot(x, y));
    items.Add(totem);
    for (int k = 1; k < kPerTotem; ++k) {
      // Tiles row by row from the area's corner, skipping the totem's own.
      int tile = k - 1;
      if (tile >= (kScreenArea / 2) * kScreenArea + kScreenArea / 2) ++tile;
      const Dot d(x0 + tile / kScreenArea, y0 + tile % kScreenArea);
      std::shared_ptr<MapBuildingData> b;
      if (k <= 3) {
        auto w = std::make_shared<WareHouseData>("store1", mid++);
        for (int g = 0; g < 8; ++g) w->Goods().Add(std::make_shared<GoodsData>(goods[g], 100 + g * k));
        b = w;
      } else if (k <= 23) {
        auto h = std::make_shared<HouseData>("house1", mid++);
        h->currentPopulation = 10 + k;
        b = h;
      } else if (k <= 29) {
        auto s = std::make_shared<SoilderHouseData>("soilderhouse1", mid++);
        s->Dot1().Type = static_cast<HeroType>(k % 8);
        s->Dot1().IsBuilt = true;
        s->Dot1().CurrentSoilderCount = 20 + k;
        b = s;
      } else {
        b = std::make_shared<MapBuildingData>("tree1", mid++);
      }
      b->TilePosition = d;
      b->_partyId = party;
      b->State = BuildingState::Idle;
      items.Add(b);
    }
  }
  return pd;
}

FriendPanel* OpenScreenOnBigMap() {
  benchworld::SetUpGame("kiva-bench-relations");
  WriteScreenResources();
  engine::World::Reset();
  GameManager::pdata = ScreenState();
  GameManager::Init();
  return dynamic_cast<FriendPanel*>(UIManager::ShowPanel(PanelName::FriendPanel, std::any(), false));
}

void RunScreen(benchmark::State& state, bool detail) {
  FriendPanel* screen = OpenScreenOnBigMap();
  if (!screen || !screen->detail) {
    state.SkipWithError("the relation screen did not open");
    return;
  }
  auto tribe = EnemyManager::GetParty("Party3");
  screen->detail->ShowDetail(tribe);  // the rows exist from here on
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (detail) {
      screen->detail->ShowDetail(tribe);
    } else {
      screen->Refresh(std::any());
    }
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  state.counters["ms"] = total / static_cast<double>(runs);
  state.counters["items"] = static_cast<double>(GameManager::pdata->MapItemDatas.size());
  state.counters["rows"] = static_cast<double>(screen->friendItemPools.size());
  engine::World::Reset();
  GameManager::pdata = nullptr;
}

void BM_RelationScreenRefresh(benchmark::State& state) { RunScreen(state, false); }
void BM_RelationScreenDetail(benchmark::State& state) { RunScreen(state, true); }
BENCHMARK(BM_RelationScreenRefresh)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationScreenDetail)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
