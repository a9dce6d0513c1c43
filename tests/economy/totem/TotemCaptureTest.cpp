// The capture of a totem used up in a fight: the new owner, level, aura and hit points, the
// area torn down but for its trees and stones, the messages, and a tribe's death with its
// last totem.
#include <algorithm>

#include "tests/economy/totem/TotemWorld.h"

namespace totemtest {
namespace {

// Build lays out one totem area with a building of each kind that matters to a capture and then
// starts the world. A test sends an attacker into Dead, or into Damage, which must lead there by
// itself. It then reads the records it still holds by pointer, along with the lists the world
// fills from the hooks: pop-ups, deaths, explosions, player events. The ids in liveViews count as
// having a view on the map, so they must be set before the blow. Tests that run several cases
// reset the game state and call Build again.
class TotemCapture : public TotemWorld {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<HouseData> house;
  std::shared_ptr<MapBuildingData> houseSide;
  std::shared_ptr<MarketData> market;
  std::shared_ptr<AssetMonoData> tree;
  std::shared_ptr<MapBuildingData> treeSide;
  std::shared_ptr<AssetMonoData> stone;
  std::shared_ptr<TotemData> neighbour;
  std::shared_ptr<MapBuildingData> totemSide;

  // Party1's totem 7 at level 3 with a warehouse, a two-tile house, a market, a two-tile tree,
  // a stone and a second (wild) totem standing inside its area.
  void Build(const std::string& owner = "Party1") {
    totem = AddTotem(7, owner, 0, 4, 0, 4);
    // Level and aura start away from 1 and 0, so that their reset by a capture can be seen.
    totem->Lv = 3;
    totem->_currentExp = 120;
    // The second argument is the id of the building the side tile belongs to, here the totem
    // itself.
    totemSide = AddSide(1700000003, 7, Dot(0, 1));
    store = AddWarehouse(200000001, Dot(1, 0), {{"wood", 50}});
    house = AddHouse(100000001, Dot(2, 0), 5);
    houseSide = AddSide(1700000001, 100000001, Dot(2, 1));
    market = AddMarket(600000001, Dot(3, 0));
    tree = AddBuilding<AssetMonoData>("oak", 900000001, Dot(1, 3));
    treeSide = AddSide(1700000002, 900000001, Dot(1, 4));
    stone = AddBuilding<AssetMonoData>("rock", 900000002, Dot(3, 3));
    // The neighbour stands on 4,4, the last tile of totem 7's area, while its own area is that one
    // tile.
    neighbour = AddTotem(8, "Wild", 4, 4, 4, 4);
    Start();
  }

  static bool Live(const std::shared_ptr<MapItemData>& record) {
    std::shared_ptr<MapItemData> found;
    // The pointer is compared as well as the id, so another record under the same id does not
    // count as this one.
    return GameManager::TryGetItemData(record->Mid, found) && found == record;
  }
};

TEST_F(TotemCapture, TheAttackersTribeTakesTheTotemAtLevelOneWithFullHitPoints) {
  Build();
  // The hit points are emptied first, so that the 500 below can only come from the capture filling
  // them up.
  totem->Health()->Hp(0);
  Raider raider("Player", 1500000001);
  totem->Dead(&raider);
  EXPECT_EQ(totem->PartyId(), "Player");
  EXPECT_EQ(totem->Lv, 1);
  EXPECT_EQ(totem->CurrentExp(), 0);
  EXPECT_EQ(totem->CurrentHp(), 500);
  EXPECT_FALSE(totem->IsGarbage);
  EXPECT_TRUE(Live(totem));
  EXPECT_EQ(totem->AffectArea().Count(), 25) << "the area stays";
  EXPECT_EQ(totem->State, BuildingState::Idle) << "the state stays";
}

TEST_F(TotemCapture, EveryOtherBuildingOfTheAreaButTreesStonesAndTotemsIsTornDown) {
  Build();
  // The hero belongs to the old owner and works in the warehouse, which shows that tearing a
  // building down also lets its people go.
  auto builder = AddHero("hMany10000", "hMany", "Party1");
  store->PutHeroIn("hMany10000");
  // The tree has a view as well, yet only three views may be cleared, because the tree stays.
  // Totem 7 is left out, so no capture show is expected.
  liveViews = {200000001, 100000001, 600000001, 900000001};
  Raider raider("Player", 1500000001);
  totem->Dead(&raider);

  struct Case {
    const char* name;
    std::shared_ptr<MapItemData> record;
    bool stays;
  };
  // The fixture's pointers keep the torn-down records alive, so their garbage flag can still be
  // read after they have left the map.
  const Case cases[] = {
      {"warehouse", store, false}, {"house", house, false},  {"house's side tile", houseSide, false},
      {"market", market, false},   {"tree", tree, true},     {"tree's side tile", treeSide, true},
      {"stone", stone, true},      {"other totem", neighbour, true}, {"the totem itself", totem, true},
      {"the totem's side tile", totemSide, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Live(c.record), c.stays);
    EXPECT_EQ(c.record->IsGarbage, !c.stays);
  }
  EXPECT_EQ(store->State, BuildingState::Broken);
  EXPECT_EQ(builder->LocalMid, 0) << "the warehouse's hero is freed";
  EXPECT_EQ(GameManager::GetAllItemInTotem(7).size(), 6u) << "totem and its side tile, tree and its side tile, stone, other totem";
  EXPECT_EQ(viewsCleared, 3) << "the live views of the warehouse, house and market";
  EXPECT_TRUE(captureShows.empty()) << "the captured totem itself has no live view here";
}

TEST_F(TotemCapture, TheLiveTotemViewShowsTheExplosionsAtTheTornDownTiles) {
  Build();
  liveViews = {7};
  Raider raider("Party2", 1500000001);
  totem->Dead(&raider);
  ASSERT_EQ(captureShows.size(), 1u);
  // The house gives two places, since its side tile gets an explosion of its own: three buildings,
  // four tiles.
  std::vector<engine::Vec3> want = {Dot(1, 0).WorldPosition(), Dot(2, 0).WorldPosition(), Dot(2, 1).WorldPosition(),
                                    Dot(3, 0).WorldPosition()};
  auto got = captureShows[0];
  // The order of the tearing down is not part of the rule, so both lists are sorted by x and then
  // y before they are compared.
  auto byPlace = [](const engine::Vec3& a, const engine::Vec3& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  std::sort(got.begin(), got.end(), byPlace);
  std::sort(want.begin(), want.end(), byPlace);
  EXPECT_EQ(got, want);
  EXPECT_EQ(minimapRefreshes, 1);
}

TEST_F(TotemCapture, ThePopUpNamesTheTotemAndTheAttackingTribeAndThePlayersCaptureIsCounted) {
  struct Case {
    const char* name;
    const char* attacker;
    const char* text;
    bool counted;
  };
  const Case cases[] = {
      {"the player's troop", "Player", "图腾【图腾7】已经被【我的部落】攻占", true},
      {"another tribe's troop", "Party2", "图腾【图腾7】已经被【青山部落】攻占", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Build uses the same ids each time, so each case needs a fresh state. The recorded lists
    // belong to the fixture and are emptied by hand, or the first case's pop-up would be counted
    // in the second.
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    pops.clear();
    playerEvents.clear();
    Build();
    Raider raider(c.attacker, 1500000001);
    totem->Dead(&raider);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].Name, "提示");
    EXPECT_EQ(pops[0].content, c.text);
    EXPECT_TRUE(pops[0].isTip) << "one button";
    EXPECT_EQ(pops[0].type, PopType::hero) << "the reporter's picture";
    // Exactly one event counts as true, so a capture reported twice fails the player's case too.
    bool counted = std::count(playerEvents.begin(), playerEvents.end(), "attackover/1/7") == 1;
    EXPECT_EQ(counted, c.counted);
  }
}

TEST_F(TotemCapture, ATribeDiesWithItsLastTotemButTheWildPartyNever) {
  struct Case {
    const char* name;
    const char* owner;
    bool secondTotem;  // the owner holds another totem elsewhere
    const char* attacker;
    std::vector<std::string> dead;
  };
  const Case cases[] = {
      {"another tribe's last totem", "Party1", false, "Player", {"Party1"}},
      {"another tribe keeps its second totem", "Party1", true, "Player", {}},
      {"a wild totem", "Wild", false, "Player", {}},
      {"the player's last totem", "Player", false, "Party1", {"Player"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    deadParties.clear();
    // The second totem lies at 20..22, well outside the captured area, and is added before Build
    // because Build starts the world.
    if (c.secondTotem) AddTotem(9, c.owner, 20, 22, 20, 22);
    Build(c.owner);
    Raider raider(c.attacker, 1500000001);
    totem->Dead(&raider);
    // The whole list is compared, so an extra or repeated death fails as well as a missing one.
    EXPECT_EQ(deadParties, c.dead);
  }
}

TEST_F(TotemCapture, AFightThatUsesUpTheTotemCapturesItThroughTheDamageRule) {
  Build();
  // A fixed 600 is more than the 500 hit points of a full totem, so one blow uses it up whatever
  // the attacker's values are.
  StateHooks::normalDamage = [](IAttack*, IHealth*, const engine::serial::List<SkillData>&,
                                const engine::serial::List<SkillData>&) { return 600; };
  Raider raider("Player", 1500000001);
  // Dead is not called here: Damage has to reach the capture on its own.
  totem->Damage(&raider, engine::serial::List<SkillData>());
  EXPECT_EQ(totem->PartyId(), "Player");
  EXPECT_EQ(totem->CurrentHp(), 500);
  EXPECT_TRUE(Live(totem));
  EXPECT_FALSE(Live(house));
  EXPECT_EQ(deadParties, (std::vector<std::string>{"Party1"}));
}

TEST_F(TotemCapture, WithoutTheUpperLayersACaptureIsLoggedAndStillHappens) {
  Build();
  TotemHooks::Reset();
  TotemHooks::showPop = [this](const PopData& pop) { pops.push_back(pop); };
  liveViews = {7};
  Raider raider("Player", 1500000001);
  totem->Dead(&raider);
  EXPECT_EQ(totem->PartyId(), "Player");
  EXPECT_FALSE(Live(store));
  EXPECT_TRUE(AnyErrorContains("tribe Party1 lost its last totem"));
  EXPECT_NE(std::find_if(logs.begin(), logs.end(), [](const std::string& l) { return l.find("no minimap") != std::string::npos; }),
            logs.end());
}

TEST_F(TotemCapture, AnAttackerThatIsNoMapItemCapturesNothing) {
  Build();
  // Starting from zero shows that the totem is still filled up to 500, although its owner and
  // level do not change.
  totem->Health()->Hp(0);
  Blow blow;
  totem->Dead(&blow);
  EXPECT_EQ(totem->PartyId(), "Party1");
  EXPECT_EQ(totem->Lv, 3);
  EXPECT_EQ(totem->CurrentHp(), 500);
  // With no new owner nothing is torn down either, and neither a pop-up nor a death is reported.
  EXPECT_TRUE(Live(store));
  EXPECT_TRUE(pops.empty());
  EXPECT_TRUE(deadParties.empty());
}

}  // namespace
}  // namespace totemtest
