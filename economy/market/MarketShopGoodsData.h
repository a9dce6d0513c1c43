#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class MarketGoodsConfig;
}

// One shop offer of a totem's area: which MarketGoodsConfig row it sells, under an identity of
// the totem, the goods and the date it was drawn on.
class MarketShopGoodsData {
 public:
  KIVA_SAVED(MarketShopGoodsData);
  engine::serial::String GoodLineId;
  int LibId = 0;
  engine::serial::String GoodId;

  MarketShopGoodsData() = default;
  // The offer of the row for the totem `marketId`: its line id is "totem-goods-date" with
  // today's date, "(year年month月week日)".
  MarketShopGoodsData(const KivaConfigReader::MarketGoodsConfig& c, int marketId);

  // The row of LibId; none (logged with the goods id) when the table lacks it. An offer
  // without its row has no price, type -1, count 0 and empty texts; the shop leaves it out.
  std::shared_ptr<const KivaConfigReader::MarketGoodsConfig> Config() const;
  bool HasConfig() const { return Config() != nullptr; }
  std::optional<SingleReward> Price() const;
  int Type() const;
  std::string Name() const;
  std::string Intro() const;
  int Count() const;

  template <class V>
  void Members(V& v) {
    v("GoodLineId", GoodLineId);
    v("LibId", LibId);
    v("GoodId", GoodId);
  }
};
