#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/Saved.h"

struct SingleReward;

// A stack of one good, as stored in warehouses and traded. Its attributes come from the
// goods table row with the same GoodsId, looked up on every read. Saved record: the field
// names and order are part of the save format.
class GoodsData {
 public:
  KIVA_SAVED(GoodsData);
  std::string GoodsId;
  int Count = 0;  // may be 0: an emptied stack stays in its list

  GoodsData() = default;
  explicit GoodsData(const SingleReward& reward);
  GoodsData(std::string goodsId, int count) : GoodsId(std::move(goodsId)), Count(count) {}
  virtual ~GoodsData() = default;

  std::string Name() const;
  // Storage category: 1 coin, 2 food, 3 material; anything else belongs to none.
  int WarehouseIndex() const;
  // Storage space of one piece.
  float SavePlace() const;
  // Worth of one piece in food, and its trade price.
  float Cost() const;
  int TranslateIndex() const;
  // Filter group of the bag screen.
  int SpcialIndex() const;
  bool IsCoin() const { return WarehouseIndex() == 1; }
  bool IsFood() const { return WarehouseIndex() == 2; }
  bool IsMaterial() const { return WarehouseIndex() == 3; }

  // One new stack per distinct goods id with the counts of a and then b added up; ids in
  // order of first appearance.
  static std::vector<std::shared_ptr<GoodsData>> Sum(
      const std::vector<std::shared_ptr<GoodsData>>& a,
      const std::vector<std::shared_ptr<GoodsData>>& b);
  // The stacks (the same objects) whose SpecialIndex equals index, in order.
  static std::vector<std::shared_ptr<GoodsData>> FindSpecial(
      const std::vector<std::shared_ptr<GoodsData>>& goods, int index);

  template <class V>
  void Members(V& v) {
    v("GoodsId", GoodsId);
    v("Count", Count);
  }
};
