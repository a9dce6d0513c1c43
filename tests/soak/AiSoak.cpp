// Plays the first two chapters round after round with every computer tribe led by the AI and
// making its diplomatic choices, and the player's camp left passive, through the map scene's
// round routine, headless and seeded. After every round the game state is checked: no negative
// count, houses and barracks slots within their capacity, map ids unique, the lookup caches
// agreeing with the item list, every side tile with its building, at most one need lock per
// goods, relations within 0 to 100 and never with a tribe itself. Every 20 rounds the slot is
// saved, loaded by a new map start and saved again: the slot file and the need-lock file must
// come out byte for byte the same. Over each chapter the tribes must have raided the player's
// camp; the gifts and breaks they sent the player through the weekly report are counted.
//
//   ai_soak DATA_DIR [ROUNDS]     (ROUNDS also from KIVA_AI_SOAK_ROUNDS; 200 by default)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/MapSceneBench.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameDailyEventData.h"
#include "core/relations/PartyData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/EngineSetup.h"
#include "flow/hud/HudSetup.h"
#include "map/MapManager.h"
#include "military/barracks/SoilderHouseData.h"
#include "tests/support/TestHost.h"
#include "tribes/RecordClasses.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAI.h"

namespace {

std::vector<std::string> failures;

void Fail(const std::string& drama, int round, const std::string& why) {
  if (failures.size() < 20) failures.push_back(drama + " round " + std::to_string(round) + ": " + why);
}

std::vector<char> Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StartMap(std::shared_ptr<PlayerData> state) { mapbench::LoadMapScene(std::move(state), 5); }

// What the computer tribes did to the player's passive camp over a chapter.
struct Diplomacy {
  std::set<std::string> entries;  // report entries of the tribes' gifts and breaks
  std::set<int> raids;            // troops sent out against one of the player's totems
};

void Watch(Diplomacy& seen) {
  auto& pd = *GameManager::pdata;
  for (const auto& e : pd._dailyEvents.View())
    if (e && e->interactionEvent) seen.entries.insert(std::string(e->id));
  std::set<int> mine;
  for (const auto& t : GameManager::GetPartyAllTotems(pd.PlayerTribeId)) mine.insert(t->Mid);
  for (const auto& p : pd.Parties)
    for (const auto& out : p->_outsideSoilders.View())
      if (mine.count(out.TargetTotemMid)) seen.raids.insert(out.SoilderMid);
}

void Check(const std::string& drama, int round) {
  auto& pd = *GameManager::pdata;
  std::set<int> mids;
  for (const auto& item : pd.MapItemDatas) {
    if (!item || item->IsGarbage) continue;
    if (!mids.insert(item->Mid).second) Fail(drama, round, "map id " + std::to_string(item->Mid) + " twice");
    GameManager::ItemPtr cached;
    if (!GameManager::TryGetItemData(item->Mid, cached) || cached != item)
      Fail(drama, round, "the cache lost record " + std::to_string(item->Mid));
    if (item->IsSide) {
      GameManager::ItemPtr main;
      if (!GameManager::TryGetItemData(item->MainMid, main) || !main || main->IsGarbage)
        Fail(drama, round, "side tile " + std::to_string(item->Mid) + " without its building");
    }
    if (auto w = std::dynamic_pointer_cast<WareHouseData>(item)) {
      for (const auto& g : w->Goods())
        if (g->Count < 0) Fail(drama, round, "negative " + std::string(g->GoodsId) + " in " + std::to_string(w->Mid));
    }
    if (auto h = std::dynamic_pointer_cast<HouseData>(item)) {
      if (h->currentPopulation < 0 || h->workPeople < 0 || h->currentPopulation > h->MaxPopulation() ||
          h->workPeople > h->currentPopulation)
        Fail(drama, round, "house " + std::to_string(h->Mid) + " holds " + std::to_string(h->currentPopulation) + "/" +
                               std::to_string(h->MaxPopulation()) + " with " + std::to_string(h->workPeople) + " at work");
    }
    if (auto b = std::dynamic_pointer_cast<SoilderHouseData>(item)) {
      for (const auto* slot : {b->dot1.get(), b->dot2.get(), b->dot3.get()})
        if (slot && (slot->CurrentSoilderCount < 0 || slot->CurrentSoilderCount > slot->MaxSoilder()))
          Fail(drama, round, "barracks " + std::to_string(b->Mid) + " slot " + std::to_string(slot->Index) + " holds " +
                                 std::to_string(slot->CurrentSoilderCount));
    }
  }
  for (const auto& t : GameManager::GetAllTotemRecords())
    if (!mids.count(t->Mid)) Fail(drama, round, "the totem cache holds " + std::to_string(t->Mid));
  for (const auto& p : pd.Parties)
    if (p->ActiveValue < 0) Fail(drama, round, "tribe " + std::string(p->PartyId) + " has negative action points");
  for (const auto& r : pd._relations.View()) {
    if (!r) continue;
    if (r->friendValue() < 0 || r->friendValue() > 100)
      Fail(drama, round, "relation " + std::string(r->PartyA) + "/" + std::string(r->PartyB) + " at " +
                             std::to_string(r->friendValue()));
    if (r->PartyA == r->PartyB) Fail(drama, round, "tribe " + std::string(r->PartyA) + " has a relation with itself");
  }
  AiDataCenter::NeedLock().ForEach([&](int mid, const std::vector<SingleReward>& locks) {
    std::set<std::string> ids;
    for (const auto& l : locks)
      if (!ids.insert(l.id).second) Fail(drama, round, "totem " + std::to_string(mid) + " locks " + l.id + " twice");
  });
}

bool SaveLoadSave(const std::string& drama, int round) {
  const std::string slot = std::string(GameManager::pdata->SaveFileName);
  Util::FinishSave();
  if (!Util::Save(slot)) {
    Fail(drama, round, "the slot did not save");
    return false;
  }
  const auto game = Bytes(Util::SaveFilePath(slot));
  const auto locks = Bytes(Util::SaveFilePath(AiDataCenter::SideFileName(slot)));
  std::shared_ptr<PlayerData> loaded;
  std::string why;
  if (!Util::Load(slot, loaded, &why)) {
    Fail(drama, round, "the slot did not load: " + why);
    return false;
  }
  StartMap(loaded);
  if (!MapManager::Instance) {
    Fail(drama, round, "the loaded slot has no map");
    return false;
  }
  if (!Util::Save(slot)) {
    Fail(drama, round, "the loaded slot did not save");
    return false;
  }
  if (Bytes(Util::SaveFilePath(slot)) != game) Fail(drama, round, "the slot differs after a load");
  if (Bytes(Util::SaveFilePath(AiDataCenter::SideFileName(slot))) != locks)
    Fail(drama, round, "the need locks differ after a load");
  return true;
}

bool Play(const std::string& drama, int rounds, unsigned seed) {
  engine::Random::Seed(seed);
  std::string why;
  auto pd = GameManager::LoadDramaData(drama, 1, &why);
  if (!pd) {
    Fail(drama, 0, "no scenario: " + why);
    return false;
  }
  pd->SaveFileName = "kiva_1";
  pd->PlayerTribeId = "Player";
  // A year before the tribes' first acts, so that the chapter plays both halves.
  pd->gameTime = GameTime(1, 3, 1, 7);
  for (const char* side : {"kiva_1_aiRecord", "kiva_1_aiLogic"}) std::filesystem::remove(Util::SaveFilePath(side));
  AiDataCenter::Reset();
  StartMap(pd);
  if (!MapManager::Instance) {
    Fail(drama, 0, "no map scene");
    return false;
  }
  if (EnemyAI::AiOriginPlacementData().empty()) Fail(drama, 0, "no totem was recorded at the first start");
  if (!MapManager::Instance->allowEnemyAi) Fail(drama, 0, "the map scene does not let the tribes act");
  Check(drama, 0);
  Diplomacy seen;
  for (int r = 1; r <= rounds && failures.empty(); ++r) {
    for (int step = 0; step <= 8; ++step) {
      MapManager::Instance->RunRoundStep(step);
      Watch(seen);
    }
    Util::FinishSave();
    engine::World::Frame(1.0f / 60);
    Check(drama, r);
    if (r % 20 == 0 && !SaveLoadSave(drama, r)) break;
  }
  // A chapter long enough for the tribes' acts (a year and more) must show them.
  if (failures.empty() && GameManager::pdata->gameTime > PartyData::FirstActDate()) {
    if (seen.raids.empty()) Fail(drama, rounds, "no tribe raided the player's camp");
  }
  // What the tribes did, for whoever reads the run.
  int working = 0, soldiers = 0, locks = 0;
  for (const auto& item : GameManager::pdata->MapItemDatas) {
    auto b = std::dynamic_pointer_cast<MapBuildingData>(item);
    if (b && !b->IsGarbage && b->State == BuildingState::Working) ++working;
    if (auto h = std::dynamic_pointer_cast<SoilderHouseData>(item)) soldiers += h->TotalSoilderCount();
  }
  AiDataCenter::NeedLock().ForEach([&](int, const std::vector<SingleReward>& l) { locks += static_cast<int>(l.size()); });
  std::cout << drama << ": " << rounds << " rounds, " << GameManager::pdata->MapItemDatas.size() << " items, "
            << EnemyAI::AiOriginPlacementData().size() << " layouts, " << working << " buildings at work, "
            << soldiers << " soldiers in barracks, " << locks << " need locks, " << seen.raids.size()
            << " raids on the player, " << seen.entries.size() << " diplomatic entries for the player\n";
  return failures.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: ai_soak DATA_DIR [ROUNDS]\n";
    return 2;
  }
  int rounds = 200;
  if (const char* env = std::getenv("KIVA_AI_SOAK_ROUNDS")) rounds = std::atoi(env);
  if (argc > 2) rounds = std::atoi(argv[2]);
  const std::filesystem::path data = argv[1];
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  tribes::UseRecordClasses();
  testhost::Init(data);
  kiva::SetUpGame();
  unsigned seed = 1;
  for (const char* drama : {"drama001", "drama002"}) Play(drama, rounds, seed++);
  for (const auto& f : failures) std::cerr << "ai_soak: " << f << "\n";
  std::cout << (failures.empty() ? 1 : 0) << " passed, " << (failures.empty() ? 0 : 1) << " failed\n";
  return failures.empty() ? 0 : 1;
}
