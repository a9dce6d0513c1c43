/*
 * Lists a totem's shop offers and carries out their purchase on the game's records, without
 * touching the dialogs. Both purchases first settle whether the offer exists, has a price and can
 * be paid; each refusal returns before anything is changed. After that they grant the reward, take
 * the price, remove the offer from the totem's _shopGoods and report the event. The caller gets a
 * Result, which RefusalText turns into the tip for the player.
 */
#include "economy/shop/ShopSale.h"

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/WareHouseData.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/shop/RewardGrant.h"
#include "economy/totem/TotemData.h"

namespace {

// These numbers are also the reward kinds RewardGrant::Grant switches on, so the two must change
// together.
constexpr int kGoodsOffer = 0;
constexpr int kHeroOffer = 1;
constexpr int kTreasureOffer = 2;
constexpr int kBookOffer = 3;

std::shared_ptr<TotemData> TotemOf(int totemMid) {
  auto totem = GameManager::GetTotem<TotemData>(totemMid);
  // Logged here, so callers need only handle the null.
  if (!totem) DevelopHelper::LogError("the shop has no totem " + std::to_string(totemMid));
  return totem;
}

// The price, when the offer has one the totem can pay.
ShopSale::Result CheckPrice(int totemMid, const MarketShopGoodsData& d, SingleReward& price) {
  std::optional<SingleReward> p = d.Price();
  if (!p) return ShopSale::Result::NoPrice;
  // Filled in even when the answer is Short; callers use it only after Done.
  price = *p;
  return GameTribeAssetManager::EnoughGoodsInTotem(totemMid, price) ? ShopSale::Result::Done : ShopSale::Result::Short;
}

void Pay(int totemMid, const SingleReward& price) { GameTribeAssetManager::UseTribeAssetExceptPopulation(totemMid, {price}); }

}  // namespace

std::vector<ShopSale::Offer> ShopSale::Offers(int totemMid, bool isHero) {
  std::vector<Offer> out;
  auto totem = TotemOf(totemMid);
  if (!totem) return out;
  for (const auto& offer : totem->_shopGoods) {
    // Null entries and offers without a table row are skipped here, so the list and the count
    // markers, which both use this method, agree.
    if (!offer || !offer->HasConfig()) continue;
    // With isHero false this keeps types 0, 2 and 3 and any other that is not a hero; with true it
    // keeps type 1 alone.
    if ((offer->Type() == kHeroOffer) == isHero) out.push_back(offer);
  }
  return out;
}

bool ShopSale::PriceShort(int totemMid, const MarketShopGoodsData& d) {
  std::optional<SingleReward> p = d.Price();
  // Holding exactly the price is enough: for a price of 50, 49 held is short and 50 is not. An
  // offer without a price does not count as short.
  return p && GameManager::GetTotemGoodsCount(totemMid, p->id) < p->count;
}

SingleReward ShopSale::Reward(const MarketShopGoodsData& d) { return SingleReward(d.GoodId, d.Count(), d.Type()); }

ShopSale::Result ShopSale::BuyGoods(int totemMid, const Offer& d) {
  if (!d) return Result::NoPrice;
  SingleReward price;
  if (Result r = CheckPrice(totemMid, *d, price); r != Result::Done) return r;
  const std::string goodId = d->GoodId;
  const int count = d->Count();
  switch (d->Type()) {
    case kGoodsOffer: {
      auto warehouse = GameTribeAssetManager::ReceivingWarehouse(totemMid);
      SingleReward more;
      // The room check stands before the grant and the payment, so a refusal leaves the stock as
      // it was. It also means that space the payment is about to free does not count: the whole
      // amount must fit beforehand.
      if (!warehouse || !warehouse->CheckCanPutIn(SingleReward(goodId, count, 0), more)) return Result::NoRoom;
      RewardGrant::Grant(totemMid, SingleReward(goodId, count, 0));
      break;
    }
    case kBookOffer:
      RewardGrant::Grant(totemMid, SingleReward(goodId, count, kBookOffer));
      StateHooks::addPlayerEvent("marketbuy", count, "book");
      break;
    case kTreasureOffer:
      RewardGrant::Grant(totemMid, SingleReward(goodId, 1, kTreasureOffer));
      StateHooks::addPlayerEvent("marketbuy", count, "weapon");
      break;
    default:
      break;
  }
  Pay(totemMid, price);
  // The list gives up its pointer here, but the caller's shared pointer keeps the offer and its
  // line id alive during the call.
  RemoveOffer(totemMid, d->GoodLineId);
  StateHooks::addPlayerEvent("buy", count, goodId);
  return Result::Done;
}

ShopSale::Result ShopSale::BuyHero(int totemMid, const Offer& d) {
  if (!d) return Result::NoPrice;
  SingleReward price;
  // Price is the one condition after the null check; a hero takes no warehouse space, so NoRoom
  // cannot come from here.
  if (Result r = CheckPrice(totemMid, *d, price); r != Result::Done) return r;
  Pay(totemMid, price);
  RewardGrant::Grant(totemMid, SingleReward(d->GoodId, 1, kHeroOffer));
  RemoveOffer(totemMid, d->GoodLineId);
  StateHooks::addPlayerEvent("buy", d->Count(), "hero");
  return Result::Done;
}

// Matches by line id and not by goods id, so two offers of the same goods with different line ids
// stay apart.
void ShopSale::RemoveOffer(int totemMid, const std::string& goodLineId) {
  auto totem = TotemOf(totemMid);
  if (totem) {
    auto& offers = totem->_shopGoods;
    for (std::size_t i = 0; i < offers.size(); ++i) {
      if (offers[i] && offers[i]->GoodLineId == goodLineId) {
        offers.RemoveAt(i);
        // Returning at once limits the removal to one offer and ends the loop before it could go
        // on over shifted indices.
        return;
      }
    }
  }
  // Reached when the totem is missing as well as when no offer matches.
  DevelopHelper::Log("the bought offer " + goodLineId + " is no longer in the shop");
}

const char* ShopSale::RefusalText(Result r) {
  switch (r) {
    case Result::Short:
      return "没有那么多资源！";
    case Result::NoRoom:
      return "仓库无法完全容纳这些物资！";
    case Result::NoPrice:
      return "这件货物已经下架了";
    case Result::Done:
      break;
  }
  // Done has no tip and falls through to the empty text.
  return "";
}
