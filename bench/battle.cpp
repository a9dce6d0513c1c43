// 500 hits of troop against troop (SoilderItemData::DoAttack) over the shipped rules, every
// hero wearing two treasures that stand at the end of its tribe's list of 400. Each hit fires
// the attacker's attack treasures and the victim's being-hit treasures, reads both heroes'
// values and applies the formula. The goal is under 5 ms for the 500; the counter "ms" is the
// average time of the 500 hits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/state/WeaponData.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "map/MapHooks.h"
#include "military/troop/SoilderItemData.h"
#include "tribes/RecordClasses.h"

namespace {

constexpr int kHits = 500;
constexpr int kTreasures = 400;
constexpr int kSoldiers = 1000;

// A tribe's 400 treasures, ids w1 to w12 in turn; the hero wears the last two of `a` and `b`.
void Arm(PartyData& party, HeroData& hero, const std::string& a, const std::string& b) {
  auto& list = party.Weapons();
  for (int i = 0; i < kTreasures; ++i) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = "w" + std::to_string(1 + i % 12);
    w->OnlyId = w->WeaponId + std::to_string(1000 + i);
    w->Lv = 1;
    list.Add(w);
  }
  for (auto [id, slot] : {std::pair{a, &hero.Weapon2Id}, std::pair{b, &hero.Weapon3Id}}) {
    for (const auto& w : list) {
      if (w->WeaponId == id) *slot = w->OnlyId;  // the last of that id
    }
  }
}

struct Battle {
  std::vector<std::shared_ptr<SoilderItemData>> attackers, victims;
};

// 500 pairs: the player's troops led by 石勇-like heroes with attack treasures, Party1's led by
// heroes with being-hit treasures.
Battle Build() {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = "drama001";
  pd->PlayerTribeId = "Player";
  for (const char* id : {"Player", "Party1"}) pd->Parties.Add(std::make_shared<PartyData>(id));
  GameManager::pdata = pd;
  GameManager::Init();
  Battle b;
  for (int i = 0; i < kHits; ++i) {
    for (int side = 0; side < 2; ++side) {
      const std::string party = side ? "Party1" : "Player";
      auto h = std::make_shared<HeroData>();
      h->OnlyId = party + "hero" + std::to_string(i);
      h->HeroId = side ? "h3" : "h1";  // own skills firing on being hit and on attacking
      h->LocalParty = party;
      h->Lv = 5;
      pd->heros.Add(h);
      if (i == 0) Arm(*pd->Parties[side], *h, side ? "w9" : "w8", side ? "w3" : "w10");
      else {
        h->Weapon2Id = pd->heros[static_cast<std::size_t>(side)]->Weapon2Id;
        h->Weapon3Id = pd->heros[static_cast<std::size_t>(side)]->Weapon3Id;
      }
      auto t = std::make_shared<SoilderItemData>("infantry", 1500000000 + 2 * i + side, Dot(i, side), kSoldiers,
                                                 h->OnlyId, HeroType::infantry, party, 0, SoilderMissionType::Attack);
      GameManager::SetBuilding(t, true);
      h->LocalMid = t->Mid;
      (side ? b.victims : b.attackers).push_back(t);
    }
  }
  return b;
}

// Back to full strength with no states or waiting modifiers, as at the start of a fight.
void Restore(Battle& b) {
  for (auto* side : {&b.attackers, &b.victims}) {
    for (auto& t : *side) {
      t->Health->Hp(kSoldiers);
      t->Health->Buffs().Clear();
      t->Health->DeBuffs().Clear();
      t->ReadySkills().Clear();
    }
  }
}

void BM_TroopAgainstTroop500(benchmark::State& state) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  tribes::UseRecordClasses();
  engine::DevLog::SetSink([](engine::DevLog::Level, const std::string&) {});
  StateHooks::Reset();
  MapHooks::Reset();
  StateHooks::addPlayerEvent = [](const std::string&, int, const std::string&) {};
  StateHooks::onMovementDamage = [](const std::string&, const std::string&, int) {};
  StateHooks::findView = [](int) -> MapItem* { return nullptr; };
  MapHooks::writeMsgLog = [](const std::string&) {};
  engine::Random::Seed(5);
  Battle b = Build();
  double total = 0;
  long rounds = 0;
  long long lost = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(b);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kHits; ++i) lost += b.attackers[static_cast<std::size_t>(i)]->DoAttack(Dot(), b.victims[static_cast<std::size_t>(i)].get()).damge;
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++rounds;
  }
  benchmark::DoNotOptimize(lost);
  state.counters["ms"] = total / static_cast<double>(rounds);
  GameManager::Reset();
}
BENCHMARK(BM_TroopAgainstTroop500)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
