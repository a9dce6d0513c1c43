#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/goods/SingleReward.h"
#include "core/services/IntMath.h"
#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class WarehouseConfig;
}

// A warehouse: its goods stacks and what did not fit at the last refused wagon unload. Each of
// the three categories coin, food and material has the full capacity of the warehouse at the
// same time; a good of no category fits nowhere.
class WareHouseData : public MapBuildingData {
 public:
  KIVA_SAVED(WareHouseData);
  engine::serial::List<SingleReward> moreGoods;
  engine::serial::List<std::shared_ptr<GoodsData>> goods;
  int upAddValue = 0;
  int ExCoinSave = 0;
  int ExFoodSave = 0;
  int ExMaterialSave = 0;
  int UsingCar = 0;

  WareHouseData() = default;
  WareHouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  using Rewards = std::vector<SingleReward>;
  using Stacks = std::vector<std::shared_ptr<GoodsData>>;

  // The stacks, one per goods id in the order first stored, created empty on first use. An
  // emptied stack stays with count 0.
  engine::serial::List<std::shared_ptr<GoodsData>>& Goods() { return goods.EnsureCreated(); }
  // The WarehouseConfig row of the template and level; none (logged) when missing, and then
  // the capacity is the extra capacity alone.
  std::shared_ptr<const KivaConfigReader::WarehouseConfig> Config() const;
  int MaxContain() const;
  int MaxCoinValue() const { return intmath::WrapAdd(MaxContain(), ExCoinSave); }
  int MaxFoodValue() const { return intmath::WrapAdd(MaxContain(), ExFoodSave); }
  int MaxMaterialValue() const { return intmath::WrapAdd(MaxContain(), ExMaterialSave); }
  // The space the stacks of a category take: SavePlace x Count summed in single precision,
  // truncated toward zero.
  int CurrentCoinValue() const { return CurrentValue(1); }
  int CurrentFoodValue() const { return CurrentValue(2); }
  int CurrentMaterialValue() const { return CurrentValue(3); }
  int FreeCar() const;
  // The load limit of one wagon.
  int MaxCarSave() const;
  // Not under construction or demolition: only then does it take goods in.
  bool IsUsing() const;

  int GetGoodsCount(const std::string& pid) const;
  bool TryGetGoods(const std::string& pid, std::shared_ptr<GoodsData>& g) const;
  // Whether every entry is in stock; moreNeed gets what is missing of each. Pseudo ids are not
  // special here: callers take them out first.
  bool CheckEnoughGoods(const Rewards& lst, Rewards& moreNeed) const;
  // Whether goods fit. Each stack is judged alone against the same free room (stacks are not
  // added up, intended); a short one adds (need - free) / SavePlace pieces, truncated, to the
  // shortfall. While not in use every check fails and the shortfall is the whole input.
  bool CheckCanPutIn(const Stacks& lst, Stacks& moreNeed) const;
  bool CheckCanPutIn(const Rewards& lst, Rewards& moreNeed) const;
  // One entry: `more` is the first shortfall entry, or (id, 0, 0) when it fits.
  bool CheckCanPutIn(const SingleReward& d, SingleReward& more) const;

  // Adds every entry to its stack (a new stack at the end for a new id), whatever the room and
  // the state; then the view shows the new stock.
  void PutIn(const Rewards& lst);
  // Takes every entry from its stack; counts may go negative, ids without a stack are skipped.
  void Use(const Rewards& lst);
  // Takes what there is of each entry; `more` gets what was missing. True when nothing was.
  bool UsePart(const Rewards& lst, Rewards& more);
  // A wagon unloads its whole load: all of it when it fits, otherwise what fits, and the rest
  // is kept as moreGoods.
  void TransporterPutIn(const Rewards& res);

  // The base, then the HUD's location panel.
  void FilishBuilding() override;
  // The base, then for the player's warehouse the tutorial counter "buildwarehousefinish".
  void ExecuteFilishBuilding() override;

  template <class V>
  void Members(V& v) {
    v("moreGoods", moreGoods);
    v("goods", goods);
    v("upAddValue", upAddValue);
    v("ExCoinSave", ExCoinSave);
    v("ExFoodSave", ExFoodSave);
    v("ExMaterialSave", ExMaterialSave);
    v("UsingCar", UsingCar);
    v.template Base<MapBuildingData>(*this);
  }

 private:
  int CurrentValue(int category) const;
  int FreeRoom(int category) const;
  std::shared_ptr<GoodsData> Stack(const std::string& pid) const;
};
