// A round's troop step over 500 troops on standing orders on the shipped map of the first
// scenario, with the map's own movement rules: every troop eats, fires its round-start
// treasures, plans its path and walks (the player's and another tribe's troops by turns, each
// ordered to a tile eight steps away). The goal is under 30 ms for the 500; the counter "ms"
// is the average time of one round's 500 steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/grid/AStarWrapper.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "map/MapHooks.h"
#include "map/MapPathRules.h"
#include "military/MilitarySetup.h"
#include "military/troop/SoilderItemData.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace {

constexpr int kTroops = 500;

struct Placed {
  std::shared_ptr<SoilderItemData> troop;
  Dot from, to;
};

// A free tile of the map: nothing stands there and no path rule bans it.
bool Free(Dot d) { return d.CanGo() && !GameManager::pdata->BanDots.Contains(d); }

// 500 troops on free tiles around the totems, each with a free goal eight steps further.
std::vector<Placed> Build() {
  std::string why;
  auto game = GameManager::LoadDramaData("drama001", 1, &why);
  if (!game) return {};
  game->PlayerTribeId = "Player";
  GameManager::pdata = game;
  GameManager::Init();
  std::vector<Placed> out;
  int n = 0;
  for (const auto& totem : GameManager::GetAllTotems()) {
    const Dot c = totem->TilePosition;
    for (int dx = -24; dx <= 24; dx += 2) {
      for (int dy = -24; dy <= 24 && out.size() < static_cast<std::size_t>(kTroops); dy += 3) {
        const Dot from(c.X + dx, c.Y + dy);
        const Dot to(from.X + 4, from.Y + 4);
        if (!Free(from) || !Free(to)) continue;
        const std::string party = n % 2 ? "Party1" : "Player";
        auto h = std::make_shared<HeroData>();
        h->OnlyId = "benchhero" + std::to_string(n);
        h->HeroId = "h1";
        h->LocalParty = party;
        h->Lv = 1;
        game->heros.Add(h);
        auto t = std::make_shared<SoilderItemData>("infantry", 1500000000 + n, from, 100, h->OnlyId, HeroType::infantry,
                                                   party, 0, SoilderMissionType::Attack);
        if (!GameManager::SetBuilding(t, true)) continue;
        h->LocalMid = t->Mid;
        out.push_back({t, from, to});
        ++n;
      }
    }
  }
  return out;
}

// Every troop back on its tile with full food and its order, not yet acted.
void Restore(std::vector<Placed>& troops) {
  for (auto& p : troops) {
    p.troop->GoTo(p.from, false);
    p.troop->Health->lastRound = 15;
    p.troop->DelegateTo(p.to, false);
    p.troop->ActionDone(false);
  }
}

void BM_TroopStep500(benchmark::State& state) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  tribes::RegisterSavedClasses();
  tribes::UseRecordClasses();
  tribes::InstallMapRecordClasses();
  engine::DevLog::SetSink([](engine::DevLog::Level, const std::string&) {});
  StateHooks::Reset();
  StateHooks::addPlayerEvent = [](const std::string&, int, const std::string&) {};
  StateHooks::findView = [](int) -> MapItem* { return nullptr; };
  MapHooks::writeMsgLog = [](const std::string&) {};
  military::InstallCombatHooks();
  MapPathRules::Install();
  engine::Random::Seed(5);
  std::vector<Placed> troops = Build();
  if (troops.size() < static_cast<std::size_t>(kTroops)) {
    state.SkipWithError("the shipped map holds too few free tiles for the troops");
    return;
  }
  double total = 0;
  long rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(troops);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (auto& p : troops) p.troop->PassOneRound();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++rounds;
  }
  int moved = 0;
  for (auto& p : troops) moved += p.troop->TilePosition != p.from;
  state.counters["ms"] = total / static_cast<double>(rounds);
  state.counters["moved"] = moved;
  KivaAstar::AStarWrapper::Reset();
  GameManager::Reset();
}
BENCHMARK(BM_TroopStep500)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
