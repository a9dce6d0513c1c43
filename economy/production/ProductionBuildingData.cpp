/*
 * Carries one production from payment to collection on the building's record. Producing pays and
 * starts the timer, FilishWorking fixes the hero factor and begins the wait, and
 * ExecuteGetWorkBack stores the goods and sends the building to rest. currentProduction links
 * these steps: it is set after the payment, kept through the finish and cleared by a collection or
 * a stop. The level's row is looked up anew for each amount, so a level change before the
 * collection changes the yield, while the hero factor stays as fixed.
 */
#include "economy/production/ProductionBuildingData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/GoodsData.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/ProductionBuildingConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "economy/production/ProductionHooks.h"

namespace {

void CountPlayerEvent(const std::string& id, const std::string& subId) {
  StateHooks::addPlayerEvent(id, 1, subId);
}

void RefreshHud() {
  StateHooks::refreshHud();
}

// Float to int toward zero; NaN gives 0 and values beyond the int range stop at its ends.
int Truncate(float v) {
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31, and converting a float outside the int range is
  // undefined, so this value and everything above it give the int maximum.
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int Times(int a, int b) {
  // Widened before multiplying, so 100000 x 30000 is held as 3000000000 and then clamped to
  // 2147483647 instead of overflowing.
  long long p = static_cast<long long>(a) * b;
  return static_cast<int>(std::clamp<long long>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// What is still to run of a timer, as a share of its whole: in float, clamped to 0..1; a timer
// without a whole has nothing left.
float Remaining(int left, int whole) {
  // Also keeps a zero whole out of the division. With 3 left of 12 the share is 0.25.
  if (whole <= 0) return 0.0f;
  return std::clamp(static_cast<float>(left) / static_cast<float>(whole), 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<const KivaConfigReader::ProductionBuildingConfig> ProductionBuildingData::ProductionBuildingConfig() const {
  auto row = KivaConfigReader::ProductionBuildingConfig::Find(PrefabId, Lv);
  if (!row) DevelopHelper::LogError("配置未能找到 ProductionBuildingConfig:" + std::string(PrefabId));
  return row;
}

float ProductionBuildingData::AddRes() const {
  auto row = ProductionBuildingConfig();
  return row ? row->ResourceAddition : 0.0f;
}

float ProductionBuildingData::ProductionBuildingIndex() const {
  auto row = ProductionBuildingConfig();
  return row ? static_cast<float>(row->ProductionBuildngIndex) : 0.0f;
}

int ProductionBuildingData::GetCurrentRapeCount() const {
  if (!currentProduction) return 0;
  // Kept as a float until the hero factor is in: 1.5 x 5 = 7.5, times 1.5 is 11.25, so 11 goods.
  // Truncating the 7.5 first would give 10.
  float level = AddRes() * static_cast<float>(currentProduction->ResultCount());
  // A hero whose produce value is deep below zero could make the factor negative; a collection
  // never takes goods away.
  return std::max(0, Truncate(level * HeroAdditionPercent));
}

int ProductionBuildingData::GetEstimatedCount(const ProductionData& recipe) const {
  return Truncate(AddRes() * static_cast<float>(recipe.ResultCount()));
}

void ProductionBuildingData::FilishWorking() {
  if (ContainHero()) {
    auto hero = GameManager::GetHero(heroOnlyId);
    // Stored in a saved member, so the later collection uses this factor even if the hero has
    // changed or left by then.
    HeroAdditionPercent = DataConstructor::GetHeroAddition(*hero).buildingWorkingAdd;
    auto row = BuildConfig();
    if (row) hero->AddExp(Times(TargetTime, row->HeroExp));
  } else {
    HeroAdditionPercent = 1.0f;
  }
  MapBuildingData::FilishWorking();
  // Set after the base class's finish so that this waiting time is the one that stands.
  FinishTime = kWaitForCollection;
}

bool ProductionBuildingData::ExecuteGetWorkBack(std::vector<SingleReward>& getRes) {
  // Emptied before the checks, so a refused collection leaves no rewards from an earlier call in
  // the list.
  getRes.clear();
  // Only a finished production waits with goods.
  if (State != BuildingState::FilishSth || !currentProduction) {
    DevelopHelper::Log("nothing to collect at building " + std::to_string(Mid));
    return false;
  }
  const int totem = BelongTotemMid();
  SingleReward product(currentProduction->ResultID(), GetCurrentRapeCount(), 0);
  SingleReward more;
  // With the food option the room asked for is the food's, which is what gets stored.
  if (!GameTribeAssetManager::CheckGoodCanSetIn(totem, StoredForm(product), more)) return false;
  // GetRape gets the unconverted product because it applies StoredForm itself; passing the food
  // form would convert it twice.
  getRes.push_back(GetRape(product));
  // The need is unlocked for the product itself, even when food was stored in its place.
  ProductionHooks::unlockNeed(product, totem);
  // Cleared only now, since GetRape still reads the recipe's id for its event.
  currentProduction = nullptr;
  StartIdle(9999);
  return true;
}

SingleReward ProductionBuildingData::GetRape(SingleReward d) {
  if (IsPlayerItem()) CountPlayerEvent("getworkback", currentProduction ? std::string(currentProduction->GoodsId) : "");
  d = StoredForm(d);
  GameTribeAssetManager::SetGoodIn(TilePosition, d);
  return d;
}

SingleReward ProductionBuildingData::StoredForm(const SingleReward& product) const {
  if (!changetToFood) return product;
  // The worth is truncated once for the whole amount: a Cost of 2.5 for 3 goods is 7.5, stored as
  // 7 food.
  float worth = GoodsData(product.id, 0).Cost() * static_cast<float>(product.count);
  return SingleReward(Const::FoodStr, std::max(0, Truncate(worth)), product.specialMono);
}

// A recipe without a config row reports level 0 and so does not count as locked at level 0 or
// above.
bool ProductionBuildingData::IsLocked(const ProductionData& recipe) const { return Lv < recipe.NeedLv(); }

bool ProductionBuildingData::CanProduce(const ProductionData& recipe, std::vector<SingleReward>& more) {
  return GameTribeAssetManager::EnoughGoodsListInTotem(BelongTotemMid(), recipe.Needs(), more);
}

void ProductionBuildingData::Producing(const std::shared_ptr<ProductionData>& recipe, const std::string& heroOnlyId) {
  if (!recipe) {
    DevelopHelper::LogError("production started without a recipe at building " + std::to_string(Mid));
    return;
  }
  // The parameter hides the member of the same name. The conditional makes its own string, so a
  // caller may pass this building's current hero id while PutHeroIn changes it.
  PutHeroIn(heroOnlyId.empty() ? std::string(Const::nullHeroID) : heroOnlyId);
  // The payment needs the building as a shared record; this one does not own it.
  std::shared_ptr<MapBuildingData> self(std::shared_ptr<MapBuildingData>(), this);
  // self has no control block and keeps nothing alive, so it is meant for the length of this call.
  GameTribeAssetManager::UseTribeAssets(BelongTotemMid(), self, recipe->Needs());
  currentProduction = recipe;
  StartWorking(recipe->NeedTime());
  // Comes after StartWorking because it replaces the times of the run just started. With both at
  // 1, WorkingFill starts at 0.
  if (GameManager::IsFreshDrama() && IsPlayerItem() && TargetTime > 1) {
    TargetTime = FinishTime = 1;
    Util::ShowTipHook("在新手教程中，生产时间已为您缩短了");
  }
  RebindView();
  RefreshHud();
  if (IsPlayerItem()) CountPlayerEvent("productionbuildingwork", recipe->GoodsId);
}

void ProductionBuildingData::StopProducing() {
  Release();
  currentProduction = nullptr;
  StartIdle(9999);
  RefreshHud();
}

void ProductionBuildingData::FinishNow() {
  // The state is not touched here; Refresh carries out the finish once no time is left.
  FinishTime = 0;
  Refresh();
}

bool ProductionBuildingData::TryGetWorkBack(std::vector<SingleReward>& getRes) {
  // Counted before the attempt, so refused taps count too, and while the recipe's id is still
  // there to report.
  if (IsPlayerItem()) CountPlayerEvent("trygetworkback", currentProduction ? std::string(currentProduction->GoodsId) : "");
  if (!ExecuteGetWorkBack(getRes)) return false;
  RebindView();
  RefreshHud();
  return true;
}

float ProductionBuildingData::WorkingFill() const { return 1.0f - Remaining(FinishTime, TargetTime); }

float ProductionBuildingData::ProducingFill() const {
  // Measured against the recipe's full time, not TargetTime: a 10-round recipe shortened to 1
  // round starts at 0.9 here.
  return 1.0f - Remaining(FinishTime, currentProduction ? currentProduction->NeedTime() : 0);
}
