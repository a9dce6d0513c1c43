/*
 * Carries out chest explorations: refusal checks, pity counting, the draw, the payment and the
 * grant. Explore is the full path, and it counts the exploration before calling GetSearchReward,
 * which compares the already raised counter with the threshold. CanDraw looks ahead without
 * changing anything, so it tests the counter plus one instead. Counters and remaining tries live
 * in GameManager::pdata.
 */
#include "economy/search/SearchManager.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/ChestConfig.h"
#include "core/rules/ChestMaxTimeConfig.h"
#include "core/rules/ChestRewardConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/services/DevelopHelper.h"
#include "core/state/ChestCounter.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/shop/RewardGrant.h"
#include "economy/totem/TotemOffers.h"
#include "engine/Random.h"

namespace {

using KivaConfigReader::ChestRewardConfig;
using Rows = std::vector<std::shared_ptr<const ChestRewardConfig>>;

// Null without player data or before the chest's first exploration; Counter and NextIsPity both
// read that as 0.
std::shared_ptr<ChestCounter> FindCounter(const std::string& chestId) {
  if (!GameManager::pdata) return nullptr;
  // Read without making the list: a file that had none writes back the same.
  for (const auto& c : GameManager::pdata->_chestCounterData)
    if (c && c->chestId == chestId) return c;
  return nullptr;
}

// The weights added up, held within an int (a table of huge weights cannot overflow the roll).
int TotalPower(const Rows& rows) {
  long long total = 0;
  for (const auto& r : rows) total += r->Power;
  // Two weights of 2000000000 add up to 4000000000 and come out as 2147483647.
  return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// The first row with the Id, as the draw names its winner by Id.
std::shared_ptr<const ChestRewardConfig> FirstWithId(const Rows& rows, int id) {
  for (const auto& r : rows)
    if (r->Id == id) return r;
  return nullptr;
}

SingleReward Of(const ChestRewardConfig& row) { return SingleReward(row.RewardId, row.OutValue, row.SpecialIndex); }

bool NextIsPity(const std::string& chestId) {
  auto counter = FindCounter(chestId);
  // With a threshold of 10, a counter at 9 makes the next exploration the pity draw and one at 8
  // does not. A threshold of 0 makes it one at any count from 0 up.
  const int next = (counter ? counter->Counter : 0) + 1;
  return next >= SearchManager::GetMaxValue(chestId);
}

}  // namespace

int SearchManager::GetMaxValue(const std::string& chestId) {
  // This table's ChestType is matched against the chest's id, unlike ChestConfig's ChestType, a
  // number that picks the face colour.
  auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::ChestMaxTimeConfig>(
      [&](const KivaConfigReader::ChestMaxTimeConfig& r) { return r.ChestType == chestId; });
  if (!row) {
    DevelopHelper::Log("can fint ChestMaxTimeConfig==" + chestId);
    return 0;
  }
  return row->MaxValue;
}

int SearchManager::Counter(const std::string& chestId) {
  auto c = FindCounter(chestId);
  return c ? c->Counter : 0;
}

bool SearchManager::CanDraw(const std::string& chestId) {
  const Rows rows = ChestRewardConfig::FindAll(chestId);
  if (rows.empty()) return false;
  // A pity draw ignores the weights, so only a weighted draw needs a positive total.
  return NextIsPity(chestId) || TotalPower(rows) > 0;
}

SingleReward SearchManager::GetSearchReward(const std::string& chestId, int totemMid) {
  // The totem is only looked up: the draw is the same for every totem.
  (void)GameManager::FindTotemRecord(totemMid);
  auto counter = FindCounter(chestId);
  bool pity = false;
  if (!counter) {
    DevelopHelper::LogError("致命错误");
  } else if (counter->Counter >= GetMaxValue(chestId)) {
    // Reset before the rows are looked up, so the count starts over whatever the draw then yields.
    counter->Counter = 0;
    pity = true;
  }

  const Rows rows = ChestRewardConfig::FindAll(chestId);
  if (pity) {
    Rows must;
    for (const auto& r : rows)
      if (r->MustIndex == 1) must.push_back(r);
    // When no row is marked with MustIndex 1, the pity draw falls back to all the chest's rows,
    // each equally likely.
    const Rows& pool = must.empty() ? rows : must;
    if (!pool.empty()) return Of(*pool[engine::Random::Range(0, static_cast<int>(pool.size()))]);
  }

  std::vector<int> powers;
  powers.reserve(rows.size());
  for (const auto& r : rows) powers.push_back(r->Power);
  const int total = TotalPower(rows);
  // A total of 10 gives a roll from 0 to 9. A total of 0 or less takes no random number and leaves
  // the roll at 0.
  const int roll = total > 0 ? engine::Random::Range(0, total) : 0;
  const int k = rows.empty() ? -1 : TotemOffers::Pick(powers, roll);
  // The picked position is turned back into a row by Id: if two rows share an Id, the earlier
  // one's reward is given even when the later one was hit.
  if (auto won = k >= 0 ? FirstWithId(rows, rows[k]->Id) : nullptr) return Of(*won);

  // Reached when there are no rows or the pick found none. Explore asks CanDraw beforehand to keep
  // a paid exploration from ending with this empty reward.
  DevelopHelper::LogError("严重错误！随机数没有命中任何东西，seed" + std::to_string(roll) + ",max" + std::to_string(total));
  DevelopHelper::LogError("严重错误！");
  return SingleReward("food", 0, 0);
}

SearchManager::Result SearchManager::Explore(const KivaConfigReader::ChestConfig& cfg, int totemMid, SingleReward& reward) {
  auto& pd = GameManager::pdata;
  if (!pd || pd->SearchingLastTime <= 0) return Result::NoTries;
  if (!GameTribeAssetManager::EnoughGoodsInTotem(totemMid, cfg.Need)) return Result::Short;
  // Has to come before the counting below, since a refusal must leave the counter untouched.
  if (!CanDraw(cfg.ChestID)) {
    DevelopHelper::LogError("chest " + cfg.ChestID + " has no reward row its next draw could take");
    return Result::NoDraw;
  }

  bool counted = false;
  // There is no early exit: every entry with this id goes up, while FindCounter reads the first.
  for (const auto& c : pd->ChestCounterData()) {
    if (c && c->chestId == cfg.ChestID) {
      ++c->Counter;
      counted = true;
    }
  }
  // The first exploration counts itself, so the counter starts at 1, and GetSearchReward then
  // finds an entry.
  if (!counted) pd->ChestCounterData().Add(std::make_shared<ChestCounter>(cfg.ChestID, 1));

  // Keeps the drawn amount for the caller's pop-up: a row with amount 5 and a non-zero kind
  // reports 5, although the grant below hands out 1.
  reward = GetSearchReward(cfg.ChestID, totemMid);
  GameTribeAssetManager::UseTribeAssetExceptPopulation(totemMid, {cfg.Need});
  // Heroes, treasures and books come one at a time whatever the row's amount.
  RewardGrant::Grant(totemMid, SingleReward(reward.id, reward.specialMono == 0 ? reward.count : 1, reward.specialMono));
  --pd->SearchingLastTime;
  return Result::Done;
}

const char* SearchManager::RefusalText(Result r) {
  switch (r) {
    case Result::NoTries:
      return "本回合的探索次数已用完";
    case Result::Short:
      return "这次探索所需的物资不够哦";
    case Result::NoDraw:
      return "这个宝箱暂时无法探索";
    case Result::Done:
      break;
  }
  return "";
}
