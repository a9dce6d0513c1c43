// A troop coming home: the room its barracks has for it, and how its soldiers fill the slots.
#include <gtest/gtest.h>

#include "military/troop/TroopWorld.h"

namespace {

using troopworld::TroopWorld;

// Checks the two halves of a home-coming on a barracks with two infantry slots: CanGoHome compares
// a troop with the free room, and GoHome spreads its soldiers over the slots and frees its hero.
// The last two arguments of Barracks are the soldiers already in slots 1 and 2. GoHome does not
// ask CanGoHome first, so it also has to cope with troops that do not fit.
class HomeComing : public TroopWorld {};

// A slot holds 30 here, so the room is (30 - 10) + (30 - 25) = 25. Counting the unbuilt third slot
// as well would let 26 soldiers in.
TEST_F(HomeComing, RoomCountsOnlyBuiltSlotsOfTheTroopsType) {
  Hero("h1a", "h1", "Party1");
  auto house = Barracks(700000001, Dot(5, 5), 10, 25);
  house->Dot3().IsBuilt = false;  // made, typed, but not built
  house->Dot3().Type = HeroType::infantry;
  struct Case {
    const char* what;
    int soldiers;
    HeroType type;
    bool fits;
  } cases[] = {
      {"exactly the free room", 25, HeroType::infantry, true},
      {"one more than the room", 26, HeroType::infantry, false},
      {"a type with no slot of its own", 1, HeroType::mauler, false},
  };
  int mid = 1500000001;
  for (const Case& c : cases) {
    auto t = Troop(mid++, "Party1", Dot(1, mid % 50), c.soldiers, "h1a", c.type);
    EXPECT_EQ(house->CanGoHome(*t), c.fits) << c.what;
  }
}

TEST_F(HomeComing, SoldiersFillTheSlotsInOrderAndTheFirstWithRoomTakesTheRest) {
  auto hero = Hero("h1a", "h1", "Party1");
  auto house = Barracks(700000001, Dot(5, 5), 10, 25);
  auto t = Troop(1500000001, "Party1", Dot(5, 6), 12, "h1a");
  house->GoHome(*t);
  // Slot 1 has room for 20, so all 12 go there: 10 + 12 = 22.
  EXPECT_EQ(house->dot1->CurrentSoilderCount, 22);
  EXPECT_EQ(house->dot2->CurrentSoilderCount, 25) << "the first slot took them all";
  EXPECT_TRUE(hero->IsFree());
  EXPECT_TRUE(playerEvents.empty()) << "only the player's home-coming is counted";
  EXPECT_TRUE(Registered(*t)) << "removing the troop is the caller's";
}

TEST_F(HomeComing, ATroopWithoutASlotOfItsTypeLosesEveryoneAndItsHeroIsFreed) {
  auto hero = Hero("h1a", "h1", "Player");
  auto house = Barracks(700000001, Dot(5, 5), 10, 25);
  house->dot3 = nullptr;
  auto t = Troop(1500000001, "Player", Dot(5, 6), 12, "h1a", HeroType::mauler);
  house->GoHome(*t);
  // The infantry slots have room for 25, yet none of the 12 maulers may go there.
  EXPECT_EQ(house->dot1->CurrentSoilderCount, 10);
  EXPECT_EQ(house->dot2->CurrentSoilderCount, 25);
  EXPECT_EQ(house->dot3, nullptr) << "an unmade slot stays unmade";
  EXPECT_TRUE(hero->IsFree());
  // The event counts one home-coming, not 12 soldiers, and is sent even though nobody found a
  // place.
  EXPECT_EQ(playerEvents, std::vector<std::string>{"soilderdo/1/gohome"});
}

// Slot 1 holds 35 of 30, a room of -5 that must count as 0. Taken as it is, it would cut the slot
// to 30 and send 4 + 5 = 9 soldiers on to slot 2.
TEST_F(HomeComing, ASlotAlreadyOverItsCapacityNeitherTakesNorLosesSoldiers) {
  Hero("h1a", "h1", "Party1");
  auto house = Barracks(700000001, Dot(5, 5), 35, 20);
  auto t = Troop(1500000001, "Party1", Dot(5, 6), 4, "h1a");
  house->GoHome(*t);
  EXPECT_EQ(house->dot1->CurrentSoilderCount, 35);
  EXPECT_EQ(house->dot2->CurrentSoilderCount, 24);
}

}  // namespace
