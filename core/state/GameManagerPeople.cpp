// GameManager's people, hero, stock-count and game-end services.
#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameEndHooks.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/ListIndex.h"
#include "core/state/PeopleHouses.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"

// Gathers the totem's houses in the order of its item list, which is also the order in which
// HirePeople and GetPeople draw on them. A totem of -1 gives an empty list silently, while an
// unknown one is logged first.
std::vector<std::shared_ptr<MapBuildingData>> PeopleHouses::Of(int totemMid) {
  std::vector<std::shared_ptr<MapBuildingData>> houses;
  if (totemMid == -1) return houses;
  auto it = GameManager::TotemItems.find(totemMid);
  if (it == GameManager::TotemItems.end()) {
    DevelopHelper::LogError("no item list of totem " + std::to_string(totemMid) + " for its houses");
    return houses;
  }
  for (const auto& item : it->second) {
    // The null test has to come first, because the tests after it dereference the item.
    if (!item || item->IsSide || item->IsGarbage || !IsHouse(*item)) continue;
    if (auto house = std::dynamic_pointer_cast<MapBuildingData>(item)) houses.push_back(std::move(house));
  }
  return houses;
}

namespace {

int TotalFreePeople(const std::vector<std::shared_ptr<MapBuildingData>>& houses) {
  int sum = 0;
  for (const auto& house : houses) sum += PeopleHouses::FreePeople(*house);
  return sum;
}

int TotalFreePeople(int totemMid) { return TotalFreePeople(PeopleHouses::Of(totemMid)); }

// Compares pointers, not ids, so a separate object with the same OnlyId does not count as being in
// the state.
bool InState(const std::shared_ptr<HeroData>& hero) {
  if (!GameManager::pdata) return false;
  for (const auto& h : GameManager::pdata->heros) {
    if (h == hero) return true;
  }
  return false;
}

}  // namespace

// Answers three special reward ids before it looks at any warehouse; every other id is summed over
// the totem's warehouses. An unknown totem is logged but does not end the call, so the ids that
// ignore the totem still get their answer.
int GameManager::GetTotemGoodsCount(int totemMid, const std::string& goodsId) {
  if (!TotemItems.count(totemMid)) DevelopHelper::LogError("GetTotemGoodsCount: no totem " + std::to_string(totemMid));
  if (goodsId == Const::ActiveRewardString) {
    auto me = EnemyManager::GetMe();
    return me ? me->ActiveValue : 0;
  }
  if (goodsId == Const::PopulationRewardString) return TotalFreePeople(totemMid);
  if (goodsId == Const::TimeRewardString) return 100;
  int sum = 0;
  for (const auto& w : GetTotemWarehouses(totemMid)) sum += w->GetGoodsCount(goodsId);
  return sum;
}

// Every tile of a building counts at the level-1 value, whatever the building's level.
int GameManager::GetTotemBuildingValue(int totemMid) {
  auto it = TotemItems.find(totemMid);
  if (it == TotemItems.end()) {
    DevelopHelper::LogError("GetTotemBuildingValue: no totem " + std::to_string(totemMid));
    return 0;
  }
  int sum = 0;
  // Points into the list's own item instead of copying the string, which holds only while the loop
  // leaves the list unchanged.
  const engine::serial::String* lastId = nullptr;
  int lastValue = 0;
  const auto& items = it->second;
  for (std::size_t i = 0; i < items.size(); ++i) {
    PrefetchRecordAhead(items, i);
    const auto& item = items[i];
    if (!IsRecordOf<MapBuildingData>(item)) continue;
    // Neighbours are mostly of one kind: the last kind's value is kept at hand.
    if (!lastId || *lastId != item->PrefabId) {
      lastId = &item->PrefabId;
      auto row = KivaConfigReader::BuildingInfoConfig::Find(item->PrefabId, 1);
      // A kind without a level-1 row is worth 0, and that 0 is remembered too. Neighbours worth 5,
      // 5 and 3 give 13 with two table lookups when the first two share a PrefabId.
      lastValue = row ? row->BuildingValue : 0;
    }
    sum += lastValue;
  }
  return sum;
}

bool GameManager::EnoughFreePeople(int totemMid, int num, int& more) {
  return EnoughFreePeople(PeopleHouses::Of(totemMid), num, more);
}

// Always writes more: with 7 free people, a num of 10 returns false with more = 3, and a num of 7
// returns true with more = 0.
bool GameManager::EnoughFreePeople(const std::vector<std::shared_ptr<MapBuildingData>>& houses, int num, int& more) {
  int sum = TotalFreePeople(houses);
  more = sum < num ? num - sum : 0;
  return sum >= num;
}

// Walks the houses until the demand is met and records one lock per house visited. For 10 people,
// if the first house leaves last = 4, its lock holds 6 and the next house is asked for 4. When the
// houses run out, the locks add up to less than peopleCount, and nothing else reports the
// shortage.
std::vector<PeopleLockData> GameManager::HirePeople(int totemMid, const std::shared_ptr<MapItemData>& /*order*/,
                                                    int peopleCount, int /*buildingArea*/) {
  std::vector<PeopleLockData> locks;
  int remaining = peopleCount;
  for (const auto& house : PeopleHouses::Of(totemMid)) {
    if (remaining <= 0) break;
    int last = 0;
    PeopleHouses::Lend(*house, remaining, last);
    locks.emplace_back(house->Mid, remaining - last);
    remaining = last;
  }
  return locks;
}

// People at work are never taken.
void GameManager::GetPeople(int totemMid, int peopleCount) { GetPeople(PeopleHouses::Of(totemMid), peopleCount); }

// Empties the houses front to back: with 3 and 5 free and 6 to take, the first loses 3 and the
// second 3. A shortage is not reported, so a caller that needs the full number has to ask
// EnoughFreePeople beforehand.
void GameManager::GetPeople(const std::vector<std::shared_ptr<MapBuildingData>>& houses, int peopleCount) {
  for (const auto& house : houses) {
    if (peopleCount <= 0) break;
    int free = PeopleHouses::FreePeople(*house);
    if (free < peopleCount) {
      PeopleHouses::Leave(*house, free);
      peopleCount -= free;
    } else {
      PeopleHouses::Leave(*house, peopleCount);
      peopleCount = 0;
    }
  }
}

// A missing state and an unknown id both end in the null hero, so callers cannot detect a miss by
// testing for null; AddExpToHero uses InState for that.
std::shared_ptr<HeroData> GameManager::GetHero(const std::string& onlyId) {
  // Every hit of a fight reads both troops' heroes: the list is indexed.
  static ListIndex<HeroData, &HeroData::OnlyId> index;
  if (pdata) {
    if (auto h = index.Find(pdata->heros, onlyId)) return h;
  }
  DevelopHelper::Log("hero not found, the null hero stands in: " + onlyId);
  return DataConstructor::GetNullHero();
}

// Exactly the points a level needs do not raise it; past level 100 the rest is lost.
void GameManager::AddExpToHero(const std::string& onlyId, int num) {
  auto hero = GetHero(onlyId);
  // A hero who is not in the state (the null hero) gains nothing and counts nothing.
  if (!InState(hero)) return;
  // The callback runs once for each level reached, so a rise from 3 to 5 sends "uphero" with "4"
  // and then "5".
  hero->AddExp(num, [](int newLv) { StateHooks::addPlayerEvent("uphero", 1, std::to_string(newLv)); });
}

// True only for a hero who is both in the state and marked OnlyOne in the table; an ordinary hero
// gives false even when present.
bool GameManager::IsExistHero(const std::string& heroId) {
  if (!pdata) return false;
  for (const auto& h : pdata->heros) {
    if (!h || h->HeroId != heroId) continue;
    auto row = KivaConfigReader::HeroConfig::Find(heroId);
    if (row && row->OnlyOne) return true;
  }
  return false;
}

bool GameManager::ContainFreeHero(const std::string& partyId) {
  auto party = EnemyManager::GetParty(partyId);
  if (!party) return false;
  for (const auto& h : party->Heros()) {
    if (h->IsFree()) return true;
  }
  return false;
}

// Adds a clone, so setting the party and level here leaves the caller's hero as it was.
void GameManager::GetNewHero(const std::shared_ptr<HeroData>& h) {
  if (!pdata || !h) return;
  auto copy = Util::CloneObject(h);
  if (!copy) return;
  copy->LocalParty = PlayerPartyId();
  copy->Lv = 1;
  pdata->heros.Add(copy);
}

namespace {

// Passed as the callback of both endings, the closing dialogue and the pop-up's main menu choice.
void BackToStart() {
  if (GameEndHooks::backToStart) {
    GameEndHooks::backToStart();
  } else {
    GameEndHooks::backToStart.NoteMissing();
    DevelopHelper::LogError("game end: no scene loader to go back to the start scene");
  }
}

// The unification text. Only the player's own unification unlocks the next chapter and says
// so; another tribe's is named without it, and with no winner to name (every tribe gone, or one
// without a name) the pop-up says the game is over without naming anyone.
std::string GameEndText(const std::string& name, bool playerWon) {
  std::string text = name.empty() ? std::string("所有的势力都已覆灭，再没有哪一方能完成统一。")
                                  : "所有的势力已被" + name + "消灭，" + name + "完成了统一。";
  text += playerWon ? "游戏已结束，下一章节已解锁。" : "游戏已结束。";
  return text + "是否现在返回主菜单？还是继续游玩？";
}

}  // namespace

// Ends the game in one of two ways. A fresh drama shows only its closing dialogue and returns, so
// it neither unlocks a chapter nor offers to play on. Otherwise the winner is named, a player's
// win is recorded and the choice pop-up follows.
void GameManager::GameEnd(const std::string& winPartyId) {
  if (IsFreshDrama()) {
    auto chat = DataConstructor::GetChat("gameend");
    if (!chat || !GameEndHooks::showDialog) {
      if (!GameEndHooks::showDialog) GameEndHooks::showDialog.NoteMissing();
      DevelopHelper::LogError("game end: the closing dialogue \"gameend\" cannot be shown");
      return;
    }
    // Set before the dialogue is shown, so the chat already carries its way back to the start
    // scene when the hook receives it.
    chat->OnFilish = BackToStart;
    GameEndHooks::showDialog(chat);
    return;
  }
  std::string name;
  if (!winPartyId.empty()) {
    if (auto winner = EnemyManager::GetParty(winPartyId)) name = winner->Name();
  }
  // The chapter counts as finished only when the player's tribe is the one left.
  const bool playerWon = !winPartyId.empty() && winPartyId == PlayerPartyId();
  if (playerWon) {
    if (GameEndHooks::unlockDrama) {
      GameEndHooks::unlockDrama(pdata ? std::string(pdata->CurrentDramaId) : std::string());
    } else {
      GameEndHooks::unlockDrama.NoteMissing();
      DevelopHelper::LogError("game end: no user file to mark the scenario finished");
    }
  }
  // Checked after the unlock, so a missing pop-up does not cost the player the finished chapter.
  if (!GameEndHooks::showSystemChoice) {
    GameEndHooks::showSystemChoice.NoteMissing();
    DevelopHelper::LogError("game end: no pop-up to show the end of the game");
    return;
  }
  // The empty last callback belongs to staying: the pop-up's second choice changes nothing here
  // and play goes on.
  GameEndHooks::showSystemChoice("游戏结束", GameEndText(name, playerWon), "主菜单", "留下", BackToStart, [] {});
}
