#pragma once
// Selling a totem's shop offers: which offers are listed, whether the totem can pay, and a
// purchase from start to end on the records (price check, room check for goods, what is given,
// payment, the offer taken off the totem's list, the tutorial counters). The dialogs show the
// outcome.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"

class MarketShopGoodsData;

class ShopSale {
 public:
  using Offer = std::shared_ptr<MarketShopGoodsData>;
  enum class Result { Done, Short, NoRoom, NoPrice };

  // The totem's offers in list order: the hero offers, or all others. An offer whose table
  // row is gone is left out.
  static std::vector<Offer> Offers(int totemMid, bool isHero);
  // The totem holds less of the price good than the price asks.
  static bool PriceShort(int totemMid, const MarketShopGoodsData& d);

  // An offer of goods, treasure or books (any type but a hero): refused with nothing changed
  // when the totem cannot pay, or for goods when the warehouse that receives them (the
  // totem's nearest to its tile) cannot take them all. Goods go into that warehouse, a
  // treasure offer gives one treasure, a book offer its count of books; another type gives
  // nothing but is still paid for.
  static Result BuyGoods(int totemMid, const Offer& d);
  // A hero offer: a new hero of the player from the hero table.
  static Result BuyHero(int totemMid, const Offer& d);
  // The reward the pop-up shows for the bought offer: its goods id, count and type.
  static SingleReward Reward(const MarketShopGoodsData& d);
  // The refusal's tip.
  static const char* RefusalText(Result r);

  // The first offer of the totem with that line id leaves its list; none found is only noted
  // in the developer log (the purchase has completed all the same).
  static void RemoveOffer(int totemMid, const std::string& goodLineId);
};
