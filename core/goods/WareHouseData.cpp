/*
 * Keeps a warehouse's goods as stacks by id and measures them against the room of three storage
 * categories. The checks report what is lacking or does not fit without changing a stack; PutIn,
 * Use and UsePart change counts and test neither room nor building state. TransporterPutIn joins
 * the two sides, storing what fits and keeping the excess in moreGoods. Limits come from the
 * config row of the building's prefab and level, read on each call.
 */
#include "core/goods/WareHouseData.h"

#include <cmath>
#include <limits>

#include "core/rules/WarehouseConfig.h"
#include "core/services/IntMath.h"
#include "core/state/StateHooks.h"

namespace {

int Truncate(float value) { return intmath::TruncToInt(value); }

std::vector<std::shared_ptr<GoodsData>> ToStacks(const std::vector<SingleReward>& lst) {
  std::vector<std::shared_ptr<GoodsData>> stacks;
  stacks.reserve(lst.size());
  for (const SingleReward& r : lst) stacks.push_back(std::make_shared<GoodsData>(r));
  return stacks;
}

}  // namespace

std::shared_ptr<const KivaConfigReader::WarehouseConfig> WareHouseData::Config() const {
  return KivaConfigReader::WarehouseConfig::Find(PrefabId, Lv);
}

int WareHouseData::MaxContain() const {
  auto row = Config();
  // Without a config row the limit is 0.
  return row ? row->MaxContain : 0;
}

int WareHouseData::FreeCar() const {
  auto row = Config();
  // Cars in use are subtracted even when the row is missing, so the result can be negative.
  return intmath::WrapSub(row ? row->CarCount : 0, UsingCar);
}

int WareHouseData::MaxCarSave() const {
  auto row = Config();
  return row ? row->CarSave : 0;
}

bool WareHouseData::IsUsing() const {
  switch (State) {
    // A warehouse being built or torn down takes no goods: both CheckCanPutIn paths refuse the
    // whole list in these four states.
    case BuildingState::Building:
    case BuildingState::FilishBuilding:
    case BuildingState::Crashing:
    case BuildingState::FinishCrash:
      return false;
    default:
      return true;
  }
}

int WareHouseData::CurrentValue(int category) const {
  float space = 0.0f;
  for (const auto& g : goods) {
    if (g && g->WarehouseIndex() == category) space += g->SavePlace() * static_cast<float>(g->Count);
  }
  // The space is summed as a float and cut once at the end, so 3 pieces of 0.5 count as 1, whereas
  // cutting per piece would give 0.
  return Truncate(space);
}

// Free room of a category; a good of no category has none.
int WareHouseData::FreeRoom(int category) const {
  switch (category) {
    case 1: return intmath::WrapSub(MaxCoinValue(), CurrentCoinValue());
    case 2: return intmath::WrapSub(MaxFoodValue(), CurrentFoodValue());
    case 3: return intmath::WrapSub(MaxMaterialValue(), CurrentMaterialValue());
    default: return 0;
  }
}

std::shared_ptr<GoodsData> WareHouseData::Stack(const std::string& pid) const {
  for (const auto& g : goods) {
    // The first stack with the id is the one used; null entries are passed over.
    if (g && g->GoodsId == pid) return g;
  }
  return nullptr;
}

int WareHouseData::GetGoodsCount(const std::string& pid) const {
  auto g = Stack(pid);
  return g ? g->Count : 0;
}

bool WareHouseData::TryGetGoods(const std::string& pid, std::shared_ptr<GoodsData>& g) const {
  g = Stack(pid);
  return g != nullptr;
}

bool WareHouseData::CheckEnoughGoods(const Rewards& lst, Rewards& moreNeed) const {
  Rewards missing;
  bool enough = true;
  for (const SingleReward& r : lst) {
    int have = GetGoodsCount(r.id);
    if (have < r.count) {
      // With 4 in stock and 10 asked, the entry reports 6. An id without a stack counts as 0 in
      // stock and is reported in full.
      missing.emplace_back(r.id, intmath::WrapSub(r.count, have), 0);
      enough = false;
    }
  }
  // Assigned only after the loop because callers pass the same list as lst and moreNeed.
  moreNeed = std::move(missing);
  return enough;
}

bool WareHouseData::CheckCanPutIn(const Stacks& lst, Stacks& moreNeed) const {
  if (!IsUsing()) {
    moreNeed = lst;
    return false;
  }
  Stacks shortfall;
  bool fits = true;
  for (const auto& g : lst) {
    if (!g) continue;
    const float place = g->SavePlace();
    // Room is shared by the whole category, not kept per good. A good of no category gets 0 here,
    // so any positive need fails.
    const float free = static_cast<float>(FreeRoom(g->WarehouseIndex()));
    const float need = place * static_cast<float>(g->Count);
    if (free < need) {
      // The missing space is turned back into pieces. With 2 space per piece, 10 pieces and 12
      // free, the need is 20 and (20 - 12) / 2 gives 4 pieces that do not fit.
      shortfall.push_back(std::make_shared<GoodsData>(g->GoodsId, Truncate((need - free) / place)));
      fits = false;
    }
  }
  moreNeed = std::move(shortfall);
  return fits;
}

bool WareHouseData::CheckCanPutIn(const Rewards& lst, Rewards& moreNeed) const {
  if (!IsUsing()) {
    moreNeed = lst;
    return false;
  }
  Stacks shortfall;
  bool fits = CheckCanPutIn(ToStacks(lst), shortfall);
  Rewards more;
  for (const auto& g : shortfall) more.emplace_back(g->GoodsId, g->Count, 0);
  moreNeed = std::move(more);
  return fits;
}

bool WareHouseData::CheckCanPutIn(const SingleReward& d, SingleReward& more) const {
  // Handled here so that more keeps the request unchanged, including its kind; a shortfall worked
  // out below has kind 0.
  if (!IsUsing()) {
    more = d;
    return false;
  }
  Rewards shortfall;
  if (CheckCanPutIn(Rewards{d}, shortfall)) {
    more = SingleReward(d.id, 0, 0);
    return true;
  }
  // A failed check of a one-entry list has left exactly one shortfall, so front() exists.
  more = shortfall.front();
  return false;
}

void WareHouseData::PutIn(const Rewards& lst) {
  auto& stacks = Goods();
  for (const SingleReward& r : lst) {
    if (auto g = Stack(r.id)) {
      g->Count = intmath::WrapAdd(g->Count, r.count);
    } else {
      stacks.Add(std::make_shared<GoodsData>(r.id, r.count));
    }
  }
  RebindView();
}

void WareHouseData::Use(const Rewards& lst) {
  for (const SingleReward& r : lst) {
    // Ids without a stack are ignored, and a count may drop below 0, so the caller must know that
    // the stock suffices. UsePart is the variant that stops at 0.
    if (auto g = Stack(r.id)) g->Count = intmath::WrapSub(g->Count, r.count);
  }
}

bool WareHouseData::UsePart(const Rewards& lst, Rewards& more) {
  Rewards missing;
  bool covered = true;
  for (const SingleReward& r : lst) {
    auto g = Stack(r.id);
    if (!g) {
      missing.emplace_back(r.id, r.count, 0);
      covered = false;
    } else if (g->Count >= r.count) {
      // Counts from a save may be anything: the differences wrap as the game's ints do.
      g->Count = intmath::WrapSub(g->Count, r.count);
    } else {
      missing.emplace_back(r.id, intmath::WrapSub(r.count, g->Count), 0);
      // The stack gives all it has and stays in the list with count 0, where a later PutIn finds
      // it by id.
      g->Count = 0;
      covered = false;
    }
  }
  more = std::move(missing);
  RebindView();
  return covered;
}

void WareHouseData::TransporterPutIn(const Rewards& res) {
  Rewards excess;
  if (CheckCanPutIn(res, excess)) {
    PutIn(res);
    return;
  }
  // For a load of 10 with 4 too many, 6 are stored and moreGoods keeps the 4. In a state where
  // IsUsing() is false the excess is the whole load, so the stored counts are 0 and all of it
  // lands in moreGoods.
  PutIn(SingleReward::Minus(res, excess));
  // The new excess replaces the earlier content of moreGoods; a load that fits returns above and
  // leaves it untouched.
  moreGoods = engine::serial::List<SingleReward>::CopyOf(excess);
}

void WareHouseData::FilishBuilding() {
  // The base class finishes the building first, so the location panel is refreshed after that
  // step.
  MapBuildingData::FilishBuilding();
  StateHooks::refreshLocationPanel();
}

void WareHouseData::ExecuteFilishBuilding() {
  MapBuildingData::ExecuteFilishBuilding();
  // The event is sent only for the player's own warehouses and carries the id of the totem they
  // belong to.
  if (IsPlayerItem()) {
    StateHooks::addPlayerEvent("buildwarehousefinish", 1, std::to_string(BelongTotemMid()));
  }
}
