#pragma once
// What a totem's shop-offer draw is made of, apart from the totem: the offer record made from
// a table row, and the weighted pick.
#include <memory>
#include <vector>

class MarketShopGoodsData;
namespace KivaConfigReader {
class MarketGoodsConfig;
}

class TotemOffers {
 public:
  // One offer of the row for the totem: its line id is "totem-goods-date" with the date of
  // the draw, "(year年month月week日)".
  static std::shared_ptr<MarketShopGoodsData> NewOffer(const KivaConfigReader::MarketGoodsConfig& row, int totemMid);

  // The weighted pick among rows laid end to end: row k covers the closed range
  // [s, s + powers[k]], s being the sum of the earlier powers; the first row whose range holds
  // r wins. A value on the boundary of two rows goes to the earlier one, so a row of power 0
  // is picked only when it comes first and r is 0 (intended). -1 when no range holds r.
  static int Pick(const std::vector<int>& powers, int r);
};
