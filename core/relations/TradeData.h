#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/GoodsData.h"
#include "engine/serial/Saved.h"

// The offer of an import or export carried by a mission line.
class TradeData {
 public:
  KIVA_SAVED(TradeData);
  engine::serial::List<std::shared_ptr<GoodsData>> goods;
  int placeCount = 0;
  int price = 0;
  bool isExport = false;

  template <class V>
  void Members(V& v) {
    v("goods", goods);
    v("placeCount", placeCount);
    v("price", price);
    v("isExport", isExport);
  }
};
