#pragma once
// The pieces the small game-state worlds (houses and production, totems, tribes and people)
// have in common: a fresh resource folder of the test's own for private rule tables, a new game
// state with its tribes, the upward calls they all record, and the records every one of them
// places (totems over a square area, warehouse stock, heroes).
#include <thread>
#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Util.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "economy/totem/TotemData.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"
#include "map/view/MapItem.h"

namespace stateworld {

// An empty folder "<prefix>-<pid>-<suite>-<test>" in the temp directory, with its Configs/.
inline std::filesystem::path FreshRoot(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  auto root = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Configs");
  return root;
}

inline void WriteTable(const std::filesystem::path& root, const std::string& table, const std::string& text) {
  std::ofstream(root / "Configs" / (table + ".txt"), std::ios::binary) << text;
}

// Rules are read from `root` from now on.
inline void UseRoot(const std::filesystem::path& root) {
  engine::Resources::SetRoot(root);
  KivaConfigReader::ConfigReader::Reset();
}

// Back to the shipped resources; the folder and the log sink go. A slot file still on its way
// to the disk (the writer thread of a background save) is waited for first, so the folder is
// not removed under it.
inline void LeaveRoot(const std::filesystem::path& root) {
  engine::DevLog::SetSink(nullptr);
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  for (int waited = 0; waited < 5000 && Util::SaveWriting(); ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

// Errors go to `errors`, everything else to `logs`.
inline void RecordLog(std::vector<std::string>& errors, std::vector<std::string>& logs) {
  engine::DevLog::SetSink([&errors, &logs](engine::DevLog::Level level, const std::string& m) {
    (level == engine::DevLog::Level::Error ? errors : logs).push_back(m);
  });
}

// The player's events, as "id/amount/subId".
inline void RecordPlayerEvents(std::vector<std::string>& events) {
  StateHooks::addPlayerEvent = [&events](const std::string& id, int num, const std::string& sub) {
    events.push_back(id + "/" + std::to_string(num) + "/" + sub);
  };
}

// A stand-in map view, on no object: what the records hand to the view hooks.
struct TokenView : MapItem {
  void OnClick() override {}
};

// A record has a view (one stand-in per map id) while its id is in `liveViews`.
inline void ViewsFrom(std::vector<int>& liveViews) {
  static std::map<int, std::unique_ptr<TokenView>> views;
  views.clear();
  StateHooks::findView = [&liveViews](int mid) -> MapItem* {
    for (int m : liveViews) {
      if (m != mid) continue;
      auto& view = views[mid];
      if (!view) {
        view = std::make_unique<TokenView>();
        view->mapMid = mid;
      }
      return view.get();
    }
    return nullptr;
  };
}

// A new game of the shipped scenario `dramaId` as the player's, its caches built; null with the
// reason in `why` when it does not load. From then on the developer log's errors go to `errors`.
inline std::shared_ptr<PlayerData> StartShippedDrama(const std::string& dramaId, std::vector<std::string>& errors,
                                                     std::string& why) {
  auto game = GameManager::LoadDramaData(dramaId, 1, &why);
  if (!game) return nullptr;
  game->PlayerTribeId = "Player";
  GameManager::pdata = game;
  GameManager::Init();
  engine::DevLog::SetSink([&errors](engine::DevLog::Level level, const std::string& m) {
    if (level == engine::DevLog::Level::Error) errors.push_back(m);
  });
  return game;
}

inline bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& e : lines) {
    if (e.find(text) != std::string::npos) return true;
  }
  return false;
}

// A game of drama `dramaId` saved as `saveFileName` with these tribes, the first of them the
// player's with 100 action points.
inline std::shared_ptr<PlayerData> NewState(const std::string& dramaId, const std::string& saveFileName,
                                            std::initializer_list<const char*> parties) {
  auto pd = std::make_shared<PlayerData>();
  pd->CurrentDramaId = dramaId;
  pd->SaveFileName = saveFileName;
  pd->PlayerTribeId = "Player";
  for (const char* id : parties) pd->Parties.Add(std::make_shared<PartyData>(id));
  pd->Parties[0]->ActiveValue = 100;
  return pd;
}

inline std::shared_ptr<PartyData> Party(const std::string& id) {
  for (const auto& p : GameManager::pdata->Parties) {
    if (p->PartyId == id) return p;
  }
  return nullptr;
}

// A totem of `party` on `tile` whose area is the square x0..x1 by y0..y1.
inline std::shared_ptr<TotemData> AddTotem(int mid, const std::string& party, Dot tile, int x0, int x1, int y0, int y1) {
  auto t = std::make_shared<TotemData>("totem1", mid);
  t->TilePosition = tile;
  t->_partyId = party;
  t->_affectArea = engine::serial::List<Dot>::New();
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) t->_affectArea.Add(Dot(x, y));
  }
  GameManager::pdata->MapItemDatas.Add(t);
  return t;
}

// A named, idle totem of `party` standing on (x0, y0) over the square x0..x1 by y0..y1.
inline std::shared_ptr<TotemData> AddIdleTotem(int mid, const std::string& party, int x0, int x1, int y0, int y1) {
  auto t = AddTotem(mid, party, Dot(x0, y0), x0, x1, y0, y1);
  t->TotemName = "图腾" + std::to_string(mid);
  t->State = BuildingState::Idle;
  t->FinishTime = 9999;
  return t;
}

// An idle building of record class T on `tile`, waiting with no timer running.
template <class T>
std::shared_ptr<T> AddIdleBuilding(const std::string& prefab, int mid, Dot tile, int lv = 1) {
  auto b = std::make_shared<T>(prefab, mid);
  b->TilePosition = tile;
  b->Lv = lv;
  b->State = BuildingState::Idle;
  b->FinishTime = 9999;
  GameManager::pdata->MapItemDatas.Add(b);
  return b;
}

inline void Stock(WareHouseData& w, const std::vector<SingleReward>& stock) {
  for (const SingleReward& r : stock) w.Goods().Add(std::make_shared<GoodsData>(r.id, r.count));
}

// A level 1 hero of `party`.
inline std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId, const std::string& party) {
  auto h = std::make_shared<HeroData>();
  h->OnlyId = onlyId;
  h->HeroId = heroId;
  h->LocalParty = party;
  h->Lv = 1;
  GameManager::pdata->heros.Add(h);
  return h;
}

}  // namespace stateworld
