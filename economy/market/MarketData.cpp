/*
 * Keeps a market's coin from earning to collection. While the market is open, PassOneRound adds
 * OutCoin to AccumulatedCoin up to the cap, and ExecuteGetWorkBack moves what fits into the
 * totem's warehouses. OpenMarkert and StopMarket set wasSet, which the next round step clears. A
 * missing config row counts as no output and a cap of 0.
 */
#include "economy/market/MarketData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MarketConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"

namespace {

constexpr const char* kCoin = "coin";

void CountPlayerEvent(const std::string& id, const std::string& subId) { StateHooks::addPlayerEvent(id, 1, subId); }

// Float to int toward zero; NaN gives 0 and values beyond the int range stop at its ends.
int Truncate(float v) {
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31. Casting a float outside the int range is
  // undefined, so both ends are caught before the cast.
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Adding as long long keeps the sum of two int values exact before it is cut back to the int
// range.
int ClampedSum(long long a, long long b) {
  return static_cast<int>(std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::shared_ptr<const KivaConfigReader::MarketConfig> MarketData::Config() const {
  auto row = KivaConfigReader::MarketConfig::Find(PrefabId, Lv);
  if (!row) DevelopHelper::LogError("配置未能找到 MarketConfig:" + std::string(PrefabId));
  return row;
}

int MarketData::MaxAccumulatedCoin() const {
  auto row = Config();
  return row ? row->MaxAccumulatedCoin : 0;
}

int MarketData::OutCoin() const {
  auto row = Config();
  if (!row) return 0;
  if (heroOnlyId == Const::nullHeroID) return row->CoinOut;
  // No hero by that id gives the empty hero, whose bonus is none.
  auto hero = GameManager::GetHero(heroOnlyId);
  // The product below is cut toward zero: a CoinOut of 15 with a factor of 1.5 makes 22.5 and
  // gives 22 coins.
  const float add = hero ? DataConstructor::GetHeroAddition(*hero).buildingWorkingAdd : 1.0f;
  // A hero far below zero in produce would make the factor negative; a round never takes coin.
  return std::max(0, Truncate(add * static_cast<float>(row->CoinOut)));
}

float MarketData::CoinFill() const {
  const int max = MaxAccumulatedCoin();
  if (max <= 0) return 0.0f;
  // FastTax can lift the coin above the cap, so the share is clamped to 1 for the bar.
  return std::clamp(static_cast<float>(AccumulatedCoin) / static_cast<float>(max), 0.0f, 1.0f);
}

void MarketData::PassOneRound() {
  wasSet = false;
  if (IsOn) {
    // With 95 held, an output of 10 and a cap of 100, the round ends at 100 and the 5 beyond are
    // lost.
    AccumulatedCoin = std::min(ClampedSum(AccumulatedCoin, OutCoin()), MaxAccumulatedCoin());
    RebindView();
  }
  MapBuildingData::PassOneRound();
}

void MarketData::StartWorking(int /*time*/) {
  DevelopHelper::Log("有地方设置的 market 在work，market不应该work");
  StartIdle(9999);
}

void MarketData::ExecuteFilishUping() {
  MapBuildingData::ExecuteFilishUping();
  if (IsPlayerItem()) CountPlayerEvent("marketup", std::to_string(Lv));
}

bool MarketData::ExecuteGetWorkBack(std::vector<SingleReward>& getRes) {
  getRes.clear();
  if (AccumulatedCoin <= 0) return false;
  SingleReward all(kCoin, AccumulatedCoin, 0);
  SingleReward more;
  bool collected = false;
  if (GameTribeAssetManager::CheckGoodCanSetIn(BelongTotemMid(), all, more)) {
    getRes.push_back(GetRape(all));
    AccumulatedCoin = 0;
    collected = true;
  } else {
    // `more` is read as the part that found no room: of 120 coins with 50 left over, 70 are stored
    // and 50 stay. A negative count is treated as 0, so no more than the held coin is taken.
    const int fits = AccumulatedCoin - std::max(0, more.count);
    if (fits > 0) {
      getRes.push_back(GetRape(SingleReward(kCoin, fits, 0)));
      AccumulatedCoin -= fits;
      collected = true;
    }
  }
  // The tutorial's tax mission counts the player's collections.
  if (collected && IsPlayerItem()) CountPlayerEvent("tax", "0");
  return collected;
}

SingleReward MarketData::GetRape(SingleReward d) {
  if (IsPlayerItem()) CountPlayerEvent("get", "coin");
  GameTribeAssetManager::SetGoodIn(TilePosition, d);
  return d;
}

void MarketData::OpenMarkert(const std::string& hoid) {
  heroOnlyId = hoid;
  IsOn = true;
  wasSet = true;
  StateHooks::refreshLocationPanel();
  RebindView();
}

void MarketData::StopMarket() {
  // AccumulatedCoin and heroOnlyId stay as they are; the market panel calls Release before this.
  IsOn = false;
  wasSet = true;
  StateHooks::refreshLocationPanel();
  RebindView();
}

void MarketData::FastTax() {
  AccumulatedCoin = ClampedSum(AccumulatedCoin, MaxAccumulatedCoin());
  StateHooks::refreshHud();
  CountPlayerEvent("fasttax", "0");
  FinishTime = 0;
  RebindView();
}
