// The tribes' weekly step (EnemyManager::PassOneRound) with 30 computer tribes, the player's and
// the wild party: every pair's relation drifts, every tribe's action points come back, and
// every computer tribe weighs an act towards each of the 30 others (gifts reach the weekly
// report). Target: under 1 ms.
//
// The tribes' table is the benchmark's own (30 rows, characters spread over 0 to 100), in a
// scratch resource folder; the date lies past the tribes' first acts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/GameWorld.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationHooks.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Random.h"
#include "engine/Resources.h"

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
