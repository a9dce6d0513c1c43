/*
 * Makes shop offer records for a totem and picks a row by weight.
 */
#include "economy/totem/TotemOffers.h"

#include "core/rules/MarketGoodsConfig.h"
#include "economy/market/MarketShopGoodsData.h"

std::shared_ptr<MarketShopGoodsData> TotemOffers::NewOffer(const KivaConfigReader::MarketGoodsConfig& row, int totemMid) {
  return std::make_shared<MarketShopGoodsData>(row, totemMid);
}

int TotemOffers::Pick(const std::vector<int>& powers, int r) {
  // The 64-bit sum cannot overflow as int would. Powers {10, 0, 5}: r 10 gives 0, r 11 gives 2, r
  // 16 gives -1.
  long long start = 0;
  for (std::size_t k = 0; k < powers.size(); ++k) {
    long long end = start + powers[k];
    if (r >= start && r <= end) return static_cast<int>(k);
    start = end;
  }
  return -1;
}
