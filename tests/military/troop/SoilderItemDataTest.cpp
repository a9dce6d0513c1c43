// The troop record: how a barracks makes one, what it reads from its tables, having acted,
// and the order operations (move, go home, standing orders).
#include <gtest/gtest.h>

#include "military/troop/TroopWorld.h"

namespace {

using troopworld::TroopWorld;

// Checks the troop record by itself, with no real view: calls that would reach one are noted as
// text in viewCalls, and only for ids listed in liveViews. A test makes a hero and a troop, calls
// one operation on the record and then compares its fields, the tile index, the registration and
// the noted calls. The lists are compared whole in most places, so both a surplus call and a
// changed order of calls fail a test.
class TroopRecord : public TroopWorld {};

TEST_F(TroopRecord, ANewTroopCarriesFifteenRoundsOfFoodAndNoOrder) {
  Hero("h1a", "h1", "Player");
  // Built with the constructor and not with the Troop helper, because the last check needs a
  // record that nobody has registered.
  SoilderItemData t("infantry", 1500000001, Dot(3, 4), 25, "h1a", HeroType::infantry, "Player", 700000001,
                    SoilderMissionType::Defence);
  EXPECT_EQ(t.TilePosition, Dot(3, 4));
  EXPECT_EQ(t.CurrentHp(), 25);
  EXPECT_EQ(t.MaxHp(), 25);
  EXPECT_EQ(t.Health->lastRound, 15);
  EXPECT_EQ(t.Health->HeroOnlyId, "h1a");
  EXPECT_EQ(t.HeroOnlyId, "h1a");
  EXPECT_EQ(t.Movement->MoveRange, 4) << "the type's move range";
  ASSERT_NE(t.Attacker, nullptr);
  EXPECT_EQ(t.SoilderType, HeroType::infantry);
  EXPECT_EQ(t.State, SoilderState::Idle);
  EXPECT_EQ(t.PartyId(), "Player");
  EXPECT_EQ(t.BelongSoilderHouseMid, 700000001);
  EXPECT_EQ(t.MissionType, SoilderMissionType::Defence);
  // The two ids start with different empty values: TempMid is -1 and DelegateMid is 0.
  // CancelDelegate later sets both to -1.
  EXPECT_EQ(t.TempMid, -1);
  EXPECT_EQ(t.DelegateMid, 0);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::Null);
  EXPECT_EQ(t.DelegateDot, Dot(0, 0));
  EXPECT_FALSE(t.ActionDone());
  EXPECT_FALSE(t.IsAI());
  EXPECT_FALSE(Registered(t)) << "the creator registers it";
}

TEST_F(TroopRecord, ReadsItsTypeRowAndAnswersZerosWithoutOne) {
  auto h = Hero("h1a", "h1", "Party1");
  // The mauler has a type row but no payment row, so its fight values are read while its move
  // range falls back to 0.
  auto mauler = Troop(1500000001, "Party1", Dot(1, 1), 10, "h1a", HeroType::mauler);
  EXPECT_TRUE(mauler->IsAI());
  EXPECT_EQ(mauler->AttackValue(), 80);
  EXPECT_EQ(mauler->DefenceSoilderTypeValue(), 160);
  EXPECT_EQ(mauler->CrashSoilderTypeValue(), 50);
  EXPECT_EQ(mauler->Range(), 1);
  EXPECT_EQ(mauler->Movement->MoveRange, 0) << "no payment row for the type: no move range";

  // The bowman has no type row in these tables. Config() answers null, and each getter has to turn
  // that into 0 instead of reading through it.
  auto bowman = Troop(1500000002, "Party1", Dot(1, 2), 10, "h1a", HeroType::bowman);
  EXPECT_EQ(bowman->Config(), nullptr);
  EXPECT_EQ(bowman->AttackValue(), 0);
  EXPECT_EQ(bowman->DefenceSoilderTypeValue(), 0);
  EXPECT_EQ(bowman->CrashSoilderTypeValue(), 0);
  EXPECT_EQ(bowman->Range(), 0);
  EXPECT_EQ(bowman->FilterRange(), 0);
}

TEST_F(TroopRecord, HavingActedSetsTheStateAndTheBarOnlyWhenThereIsAView) {
  Hero("h1a", "h1", "Player");
  auto t = Troop(1500000001, "Player", Dot(1, 1), 10, "h1a");
  t->ActionDone(true);
  EXPECT_EQ(t->State, SoilderState::Finished);
  EXPECT_TRUE(viewCalls.empty()) << "no view, no call";
  // From here on the troop counts as having a view, so the next change of state is passed on to
  // its bar.
  liveViews.push_back(t->Mid);
  t->ActionDone(false);
  EXPECT_EQ(t->State, SoilderState::Idle);
  EXPECT_FALSE(t->ActionDone());
  // The whole list is compared: the earlier ActionDone(true) must not turn up late.
  EXPECT_EQ(viewCalls, std::vector<std::string>{"bar 1500000001 idle"});
}

TEST_F(TroopRecord, GoToFilesTheTroopOnItsNewTileAndWalksItThere) {
  Hero("h1a", "h1", "Player");
  auto t = Troop(1500000001, "Player", Dot(1, 1), 10, "h1a");
  liveViews.push_back(t->Mid);
  // A move does three things: it files the troop under the new tile, walks the view there and
  // marks the troop as having acted. The walk is noted before the bar, so the bar changes colour
  // after the walk was ordered.
  t->GoTo(Dot(2, 1), true);
  EXPECT_EQ(t->TilePosition, Dot(2, 1));
  EXPECT_EQ(Mover(Dot(2, 1)), t);
  EXPECT_EQ(Mover(Dot(1, 1)), nullptr);
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"goto 1500000001 (1,1)->(2,1) idle", "bar 1500000001 acted"}));
  // The troop has already acted, yet GoTo still moves it: the method does not check the turn, so
  // that is left to its callers.
  t->GoTo(Dot(3, 1), false);
  EXPECT_EQ(viewCalls.back(), "bar 1500000001 acted") << "no walk without the animation";
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::Null) << "the order is not changed";
}

TEST_F(TroopRecord, GoToItsOwnTileKeepsItThereButItHasActed) {
  Hero("h1a", "h1", "Player");
  auto t = Troop(1500000001, "Player", Dot(1, 1), 10, "h1a");
  // Old and new tile are the same here. Clearing the old tile after filing the new one would drop
  // the troop from the map index.
  t->GoTo(Dot(1, 1), true);
  EXPECT_EQ(t->TilePosition, Dot(1, 1));
  EXPECT_EQ(Mover(Dot(1, 1)), t) << "still filed on its tile";
  EXPECT_TRUE(t->ActionDone());
  EXPECT_EQ(t->State, SoilderState::Finished);
}

// A troop whose standing orders are counted as they are carried out.
struct CountingTroop : SoilderItemData {
  using SoilderItemData::SoilderItemData;
  // Counts the runs in place of carrying them out, so the setters can be tested with no map, path
  // or registered troop.
  int executed = 0;
  void ExecuteDelegate() override { ++executed; }
};

TEST_F(TroopRecord, OrderSettersStoreTheOrderAndCarryItOutOnlyWhenAsked) {
  CountingTroop t("infantry", 1500000001, Dot(1, 1), 10, "h1a", HeroType::infantry, "Player", 700000001,
                  SoilderMissionType::Attack);
  // The last argument of the order setters decides whether ExecuteDelegate runs at once; with
  // false the order is only stored.
  t.DelegateTo(Dot(5, 6), false);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::Position);
  EXPECT_EQ(t.DelegateDot, Dot(5, 6));
  EXPECT_EQ(t.executed, 0);
  t.DelegateAttack(42, true);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::KillItem);
  EXPECT_EQ(t.DelegateMid, 42);
  EXPECT_EQ(t.executed, 1);
  t.DelegateGoHouse(700000001, true);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::GoHouse);
  EXPECT_EQ(t.DelegateMid, 700000001);
  EXPECT_EQ(t.executed, 2);
  // Defence changes the mission, the origin totem and the id, and leaves DelegateType alone, so
  // GoHouse from the call before is still there.
  t.DelegateDefence(900000001, false);
  EXPECT_EQ(t.OriginTotemMid, 900000001);
  EXPECT_EQ(t.MissionType, SoilderMissionType::Defence);
  EXPECT_EQ(t.DelegateMid, 900000001);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::GoHouse) << "defence leaves the kind of order";
  // Unlike defence, plunder also sets the kind of order back to Null. ExecuteDelegate is then the
  // one to choose a target.
  t.DelegatePlunder(900000002, true);
  EXPECT_EQ(t.MissionType, SoilderMissionType::Plunder);
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::Null);
  EXPECT_EQ(t.DelegateMid, 900000002);
  EXPECT_EQ(t.executed, 3);
  // Set by hand so that CancelDelegate has a value to clear.
  t.TempMid = 7;
  t.CancelDelegate();
  EXPECT_EQ(t.DelegateType, SoilderDelegateType::Null);
  EXPECT_EQ(t.DelegateDot, Dot(0, 0));
  EXPECT_EQ(t.DelegateMid, -1);
  EXPECT_EQ(t.TempMid, -1);
}

TEST_F(TroopRecord, GoHomeIntoABarracksFillsItsSlotsAndTheTroopLeavesTheGame) {
  auto hero = Hero("h1a", "h1", "Player");
  auto house = Barracks(700000001, Dot(5, 5), 10, 25);
  auto t = Troop(1500000001, "Player", Dot(5, 6), 40, "h1a");
  // The tribe's own list of troops outside is separate from the registration, so going home has to
  // clear both.
  GameManager::pdata->Parties[0]->AddOutsideSoilder(PartyOutsideSoilder(t->Mid, 1, 2));
  liveViews.push_back(t->Mid);
  EXPECT_FALSE(house->CanGoHome(*t)) << "room 20 + 5 is less than 40";
  // CanGoHome has just said no, but GoHome takes the troop in all the same. It fills the slots up
  // to 30, 20 in the first and 5 in the second, and 40 - 25 = 15 soldiers find no place.
  t->GoHome(Dot(5, 5), true);
  EXPECT_EQ(house->dot1->CurrentSoilderCount, 30);
  EXPECT_EQ(house->dot2->CurrentSoilderCount, 30) << "the other 15 are lost";
  EXPECT_TRUE(hero->IsFree());
  EXPECT_TRUE(t->IsGarbage);
  EXPECT_FALSE(Registered(*t));
  EXPECT_EQ(Mover(Dot(5, 6)), nullptr);
  EXPECT_TRUE(GameManager::pdata->Parties[0]->OutsideSoilders().empty());
  // The bar is updated before the view goes home, and no walk is noted.
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"bar 1500000001 acted", "home 1500000001 (5,5)"}));
  EXPECT_EQ(playerEvents, std::vector<std::string>{"soilderdo/1/gohome"});
}

TEST_F(TroopRecord, GoHomeOnATileWithoutABarracksChangesNothing) {
  auto hero = Hero("h1a", "h1", "Player");
  auto tower = std::make_shared<AttackerBuildingData>("tower1", 2000000001);
  tower->TilePosition = Dot(4, 4);
  GameManager::SetBuilding(tower, false);
  auto t = Troop(1500000001, "Player", Dot(5, 6), 10, "h1a");
  // Two ways to have no barracks: (4,4) holds a building of another kind and (9,9) holds nothing.
  // The same troop is used for both, so the first refusal must leave it fit for the second.
  for (Dot d : {Dot(4, 4), Dot(9, 9)}) {
    t->GoHome(d, true);
    EXPECT_TRUE(Registered(*t));
    EXPECT_FALSE(t->ActionDone());
    EXPECT_FALSE(hero->IsFree());
  }
  EXPECT_TRUE(playerEvents.empty());
}

}  // namespace
