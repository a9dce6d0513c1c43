#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// One shop offer of a totem's area.
class MarketShopGoodsData {
 public:
  KIVA_SAVED(MarketShopGoodsData);
  engine::serial::String GoodLineId;
  int LibId = 0;
  engine::serial::String GoodId;

  template <class V>
  void Members(V& v) {
    v("GoodLineId", GoodLineId);
    v("LibId", LibId);
    v("GoodId", GoodId);
  }
};
