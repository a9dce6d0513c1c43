// What combat reads of its heroes: the attack and defence of both sides of 500 fights, each
// hero wearing two treasures found at the end of its tribe's 400-treasure list. The values are
// worked out on every read (table rows, level growth, three slots), so this is their cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/WeaponData.h"
#include "engine/Resources.h"

namespace {

constexpr int kTreasures = 400;

// Two tribes with 400 treasures each (of the shipped treasure rows w1 to w10) and one hero
// each, level 30, wearing the last two.
std::shared_ptr<PlayerData> Generate() {
  auto pd = std::make_shared<PlayerData>();
  pd->PlayerTribeId = "Player";
  for (const char* id : {"Player", "Party1"}) {
    auto party = std::make_shared<PartyData>(id);
    for (int i = 1; i <= kTreasures; ++i) {
      auto w = std::make_shared<WeaponData>();
      w->WeaponId = "w" + std::to_string(1 + i % 10);
      w->OnlyId = w->WeaponId + "_" + std::to_string(i);
      w->Lv = 1;
      party->Weapons().Add(w);
    }
    pd->Parties.Add(party);
    auto h = std::make_shared<HeroData>();
    h->HeroId = std::string(id) == "Player" ? "h1" : "h4";
    h->OnlyId = h->HeroId + "10000";
    h->LocalParty = id;
    h->Lv = 30;
    h->Weapon2Id = party->Weapons()[kTreasures - 2]->OnlyId;
    h->Weapon3Id = party->Weapons()[kTreasures - 1]->OnlyId;
    pd->heros.Add(h);
  }
  return pd;
}

void BM_ValuesOf500Fights(benchmark::State& state) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  GameManager::pdata = Generate();
  const HeroData& attacker = *GameManager::pdata->heros[0];
  const HeroData& victim = *GameManager::pdata->heros[1];
  for (auto _ : state) {
    long long sum = 0;
    for (int fight = 0; fight < 500; ++fight)
      sum += attacker.AttackValue() + attacker.DefenceValue() + victim.AttackValue() + victim.DefenceValue();
    benchmark::DoNotOptimize(sum);
  }
  GameManager::Reset();
}
BENCHMARK(BM_ValuesOf500Fights)->Unit(benchmark::kMillisecond);

}  // namespace
