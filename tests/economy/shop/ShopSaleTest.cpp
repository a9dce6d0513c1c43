// Buying the focused totem's offers on the records: what each kind gives, what is paid, which
// offer leaves the list, the counters, and the refusals that change nothing.
#include <gtest/gtest.h>

#include "core/relations/PartyData.h"
#include "economy/shop/ShopSale.h"
#include "tests/economy/shop/ShopWorld.h"

namespace shoptest {
namespace {

// The tests call the sale directly on totem 7, with no dialog, and compare the records before and
// after. Offer puts a row of the shop table on the totem's list and returns it; BuyGoods or
// BuyHero then checks it, takes the price, gives the goods and removes the offer. Each result is
// read from the warehouse stock, the tribe's lists, the remaining offers and the recorded events.
// Loops over cases reset what an earlier case may have changed.
class ShopSaleTest : public ShopWorld {};

TEST_F(ShopSaleTest, EachKindOfOfferGivesItsOwnAndIsPaidFromTheTotem) {
  struct Case {
    const char* name;
    int row;
    int coinLeft;
    int woodAfter;    // in the warehouse
    int treasures;    // w1 of the player's tribe
    int books;        // book1 of the player's tribe
    // Compared as a whole, so both the order and the number of events count.
    std::vector<std::string> events;
  };
  // The events report the offer's count even where less is given: the treasure offer says 2 in
  // both events but adds one treasure.
  const Case cases[] = {
      {"goods: the count into the warehouse", 1, 40, 110, 0, 0, {"buy/100/wood"}},
      {"a treasure offer gives one treasure whatever its count", 3, 50, 10, 1, 0, {"marketbuy/2/weapon", "buy/2/w1"}},
      {"a book offer gives its count of books", 4, 60, 10, 0, 2, {"marketbuy/2/book", "buy/2/book1"}},
      {"another kind is paid for and gives nothing", 6, 95, 10, 0, 0, {"buy/1/card"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stock, treasures, books, offers and events are all put back, so the expected numbers are
    // totals for one purchase and the cases may run in any order.
    store->Goods().Reset();
    stateworld::Stock(*store, {{"coin", 100}, {"wood", 10}});
    Me()->_weapons.Reset();
    Me()->_books.Reset();
    totem->ShopGoods().Reset();
    playerEvents.clear();
    Begin();
    auto offer = Offer(c.row);
    EXPECT_EQ(ShopSale::BuyGoods(7, offer), ShopSale::Result::Done);
    EXPECT_EQ(Stock(store, "coin"), c.coinLeft);
    EXPECT_EQ(Stock(store, "wood"), c.woodAfter);
    EXPECT_EQ(Treasures("w1"), c.treasures);
    EXPECT_EQ(Books("book1"), c.books);
    EXPECT_TRUE(totem->ShopGoods().empty());
    EXPECT_EQ(playerEvents, c.events);
  }
}

TEST_F(ShopSaleTest, AHeroOfferMakesANewHeroOfThePlayerAtLevelOne) {
  store->Goods().Reset();
  stateworld::Stock(*store, {{"coin", 700}});
  Begin();
  auto offer = Offer(5);
  EXPECT_EQ(ShopSale::BuyHero(7, offer), ShopSale::Result::Done);
  ASSERT_EQ(Heroes("hA"), 1);
  // A new hero is appended to the list, so the last entry is the one just bought.
  EXPECT_EQ(GameManager::pdata->heros.View().back()->Lv, 1);
  EXPECT_EQ(Stock(store, "coin"), 100);
  EXPECT_TRUE(totem->ShopGoods().empty());
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"buy/1/hero"}));
  // The reward can still be worked out after the offer has left the list, because the local
  // pointer keeps it alive.
  EXPECT_EQ(ShopSale::Reward(*offer), SingleReward("hA", 1, 1));
}

TEST_F(ShopSaleTest, RefusalsChangeNothing) {
  // 10 wood are in the warehouse beside the totem: 250 more fit only across the two.
  AddWarehouse(200000002, Dot(9, 9), {});
  Begin();
  struct Case {
    const char* name;
    int row;
    bool hero;
    ShopSale::Result want;
    const char* tip;
  };
  const Case cases[] = {
      {"goods that fit only across two warehouses", 10, false, ShopSale::Result::NoRoom, "仓库无法完全容纳这些物资！"},
      {"a price above the stock", 5, true, ShopSale::Result::Short, "没有那么多资源！"},
      {"a price in another good the totem lacks", 7, true, ShopSale::Result::Short, "没有那么多资源！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refused offers stay on the list, so it is emptied here; otherwise the check for a single
    // remaining row would fail from the second case on.
    totem->ShopGoods().Reset();
    auto offer = Offer(c.row);
    playerEvents.clear();
    const auto r = c.hero ? ShopSale::BuyHero(7, offer) : ShopSale::BuyGoods(7, offer);
    EXPECT_EQ(r, c.want);
    EXPECT_STREQ(ShopSale::RefusalText(r), c.tip);
    // The stock is not refilled between cases, so anything paid or stored by one refusal would
    // also show up in the following cases.
    EXPECT_EQ(Stock(store, "coin"), 100);
    EXPECT_EQ(Stock(store, "wood"), 10);
    EXPECT_EQ(OfferRows(), std::vector<int>{c.row});
    EXPECT_TRUE(playerEvents.empty());
    EXPECT_EQ(Heroes("hA") + Heroes("hB"), 0);
  }
}

TEST_F(ShopSaleTest, GoodsThatTheNearestWarehouseTakesWholeAreStoredThere) {
  // Exactly the free room of the warehouse beside the totem: 190 materials.
  auto far = AddWarehouse(200000002, Dot(9, 9), {});
  Begin();
  // 10 + 190 = 200 fills the near warehouse exactly, so a full fit is accepted and the far one
  // stays empty.
  EXPECT_EQ(ShopSale::BuyGoods(7, Offer(9)), ShopSale::Result::Done);
  EXPECT_EQ(Stock(store, "wood"), 200);
  EXPECT_EQ(Stock(far, "wood"), 0);
}

TEST_F(ShopSaleTest, BuyingOneOfTwoEqualOffersRemovesTheFirstOnly) {
  Begin();
  auto first = Offer(1);
  auto other = Offer(8);
  // The copy is a separate object with the same line id, which makes the list first, other,
  // second.
  auto second = std::make_shared<MarketShopGoodsData>(*first);
  totem->ShopGoods().Add(second);
  ASSERT_EQ(first->GoodLineId, second->GoodLineId);
  // Buying through the second copy still takes the first with that line id off the list.
  EXPECT_EQ(ShopSale::BuyGoods(7, second), ShopSale::Result::Done);
  // This must be fatal, because the next lines index the list. They compare pointers, which is the
  // only way to tell the remaining copy from the removed original.
  ASSERT_EQ(totem->ShopGoods().Count(), 2);
  EXPECT_EQ(totem->ShopGoods()[0], other);
  EXPECT_EQ(totem->ShopGoods()[1], second);
}

TEST_F(ShopSaleTest, AnOfferAlreadyGoneIsStillSoldAndOnlyLogged) {
  Begin();
  auto offer = Offer(8);
  // The list lets go of the offer, but the local pointer keeps it valid for the sale.
  totem->ShopGoods().Reset();
  EXPECT_EQ(ShopSale::BuyGoods(7, offer), ShopSale::Result::Done);
  EXPECT_EQ(Stock(store, "food"), 150);
  // The price of 10 is still taken although there was nothing to remove from the list.
  EXPECT_EQ(Stock(store, "coin"), 90);
  EXPECT_TRUE(stateworld::AnyContains(logs, "is no longer in the shop"));
}

TEST_F(ShopSaleTest, TheListsSplitHeroOffersFromTheRestAndLeaveOutOffersWithoutARow) {
  Begin();
  Offer(1);
  Offer(5);
  Offer(3);
  auto orphan = std::make_shared<MarketShopGoodsData>();
  // Row 99 is not in the table. The orphan sits between valid offers, so the check on the lists
  // also shows that offers after it are still found.
  orphan->LibId = 99;
  orphan->GoodId = "gone";
  totem->ShopGoods().Add(orphan);
  Offer(7);
  auto ids = [](const std::vector<ShopSale::Offer>& v) {
    std::vector<int> out;
    for (const auto& o : v) out.push_back(o->LibId);
    return out;
  };
  // Each list keeps the order of adding: from 1, 5, 3, 99, 7 come 1, 3 for goods and 5, 7 for
  // heroes.
  EXPECT_EQ(ids(ShopSale::Offers(7, false)), (std::vector<int>{1, 3}));
  EXPECT_EQ(ids(ShopSale::Offers(7, true)), (std::vector<int>{5, 7}));
}

TEST_F(ShopSaleTest, ThePriceIsShortExactlyWhenTheTotemHoldsLess) {
  struct Case {
    int coin;
    bool shortOf;
  };
  // The values lie just below, at and just above the price of 60, so holding exactly the price
  // counts as enough.
  for (const Case c : {Case{59, true}, Case{60, false}, Case{61, false}}) {
    SCOPED_TRACE(c.coin);
    store->Goods().Reset();
    stateworld::Stock(*store, {{"coin", c.coin}});
    Begin();
    // Offers from earlier rounds of the loop stay on the list, which does not matter here because
    // the price is read from the offer passed in.
    EXPECT_EQ(ShopSale::PriceShort(7, *Offer(1)), c.shortOf);
  }
}

}  // namespace
}  // namespace shoptest
