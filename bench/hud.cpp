// The HUD's full refresh over 50 totems of the player and 500 of the player's troops, headless:
//   BM_RefreshUI_TotemList: RefreshUI while the list box shows the totems;
//   BM_RefreshUI_TroopList: RefreshUI while it shows the troops.
// The goal is under 1 ms for each. Each prints its average in milliseconds as the counter "ms".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/MapSceneBench.h"
#include "core/goods/WareHouseData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/totem/TotemData.h"
#include "flow/hud/FastClickBox.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/MainPage.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderHealthData.h"
#include "military/troop/SoilderItemData.h"

namespace {

constexpr int kTotems = 50;
constexpr int kTroops = 500;
constexpr int kArea = 12;  // tiles per side of a totem's area

// 50 totems of the player in a 10 x 5 grid of 12 x 12 areas; the first holds two houses, a
// warehouse, a market and a barracks; 500 troops, each led by its own hero, stand around the map.
std::shared_ptr<PlayerData> HudState() {
  auto pd = mapbench::NewState();
  auto& items = pd->MapItemDatas.EnsureCreated();
  auto& heroes = pd->heros.EnsureCreated();
  int mid = 1;
  for (int i = 0; i < kTotems; ++i) {
    const int x0 = (i % 10) * kArea, y0 = (i / 10) * kArea;
    auto t = std::make_shared<TotemData>("totem1", mid++);
    t->TilePosition = Dot(x0 + kArea / 2, y0 + kArea / 2);
    t->_partyId = "Player";
    t->TotemName = "图腾" + std::to_string(i + 1);
    t->Lv = 1 + i % 5;
    t->_affectArea = engine::serial::List<Dot>::New();
    for (int x = x0; x < x0 + kArea; ++x)
      for (int y = y0; y < y0 + kArea; ++y) t->_affectArea.Add(Dot(x, y));
    items.Add(t);
  }
  auto place = [&](std::shared_ptr<MapBuildingData> b, Dot d) {
    b->TilePosition = d;
    b->Lv = 1;
    b->State = BuildingState::Idle;
    b->FinishTime = 9999;
    items.Add(b);
  };
  place(std::make_shared<HouseData>("house1", mid++), Dot(1, 1));
  place(std::make_shared<HouseData>("house1", mid++), Dot(1, 4));
  place(std::make_shared<WareHouseData>("warehouse1", mid++), Dot(4, 1));
  place(std::make_shared<MarketData>("market1", mid++), Dot(4, 4));
  place(std::make_shared<SoilderHouseData>("soilderhouse1", mid++), Dot(8, 1));
  for (int i = 0; i < kTroops; ++i) {
    auto h = std::make_shared<HeroData>();
    h->OnlyId = "hero" + std::to_string(i);
    h->HeroId = i % 2 ? "h1" : "h2";
    h->LocalParty = "Player";
    heroes.Add(h);
    auto s = std::make_shared<SoilderItemData>("infantry", mid++);
    s->TilePosition = Dot(i % 100, 60 + i / 100);
    s->_partyId = "Player";
    s->HeroOnlyId = h->OnlyId;
    s->SoilderType = static_cast<HeroType>(i % 8);
    s->Health = std::make_shared<SoilderHealthData>(100, h->OnlyId, 15);
    s->Health->Hp(i % 100);
    items.Add(s);
  }
  return pd;
}

// The map scene with its HUD over the shipped resources, the camera on the first totem.
MainPage* SetUpWorld() {
  mapbench::SetUpGameOnce("hud");
  HudHooks::UseEconomyClasses<HouseData, MarketData>();
  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  mapbench::LoadMapScene(HudState(), 10);
  GameManager::CurrentCameraFocusTotemMid(1);
  return MainPage::Instance;
}

using mapbench::Millis;

void Run(benchmark::State& state, bool troops) {
  MainPage* hud = SetUpWorld();
  if (!hud || !hud->fastClicker) {
    state.SkipWithError("the HUD did not start");
    return;
  }
  if (troops) hud->fastClicker->OpenSoilderList();
  else hud->fastClicker->OpenTotemList();
  hud->RefreshUI();  // the rows exist from here on
  double total = 0;
  long refreshes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    hud->RefreshUI();
    total += Millis(std::chrono::steady_clock::now() - start);
    ++refreshes;
  }
  state.counters["ms"] = total / static_cast<double>(refreshes);
  state.counters["rows"] = troops ? hud->fastClicker->soilderList->shownCount() : hud->fastClicker->totemList->shownCount();
}

void BM_RefreshUI_TotemList(benchmark::State& state) { Run(state, false); }
void BM_RefreshUI_TroopList(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_RefreshUI_TotemList)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshUI_TroopList)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
