// The building state machine: timers per round, the damage pause, healing, the finish
// handlers and what the player accepts.
#include <gtest/gtest.h>

#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// StateTest supplies the recorders (playerEvents, buildLines, damageReports, tips, rebinds) and
// normalDamage, the base damage of a hit. The tests put a building into a state, let rounds pass
// with PassOneRound and read state, timer and recorders.
class Buildings : public StateTest {
 protected:
  std::shared_ptr<TotemData> totem;
  void SetUp() override {
    StateTest::SetUp();
    // The totem's area covers 0 to 9 on both axes, which makes the default house at (2, 2) the
    // player's and one at (20, 20) wild. It is kept in a member so that a test can hand the area
    // to another party.
    totem = AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  }
  // The id grows with the item list, so houses added one after another get different ids. Init
  // runs after each addition so that the new record is known to the manager.
  std::shared_ptr<HouseData> House(Dot tile = Dot(2, 2), const char* prefab = "house1") {
    auto h = AddBuilding<HouseData>(prefab, 100000001 + Items().Count(), tile);
    GameManager::Init();
    return h;
  }
};

// An attacker standing on the map, owned by Party1.
struct Raider : SoilderItemData {
  Raider() : SoilderItemData("infantry", 1500000009) { _partyId = "Party1"; }
  MapItem* Item() override { return nullptr; }
  // The attack value is 0 and the config is null because the tests set the strength of a hit
  // through normalDamage instead.
  int AttackValue() override { return 0; }
  int Range() override { return 1; }
  int FilterRange() override { return 0; }
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override { return nullptr; }
  DamagePackage DoAttack(Dot, IHealth*) override { return {}; }
};

TEST_F(Buildings, NewRecordIdlesUntilItsFirstRoundThenRestsNineThousandRounds) {
  auto h = House();
  EXPECT_EQ(h->State, BuildingState::Idle);
  EXPECT_EQ(h->FinishTime, 0);
  EXPECT_EQ(h->Lv, 1);
  // A new record has FinishTime 0. The first round replaces it with the resting timer of 9999
  // instead of counting below zero.
  h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::Idle);
  EXPECT_EQ(h->FinishTime, 9999);
  EXPECT_EQ(h->TargetTime, 9999);
}

TEST_F(Buildings, ConstructionCountsDownAndWaitsForThePlayer) {
  auto h = House();
  auto hero = AddHero("hero1");
  // Ties both sides together: the hero stores the building's Mid and the building stores the
  // hero's id. Finishing the construction has to clear both, as checked below.
  h->PutHeroIn("hero1");
  EXPECT_EQ(hero->LocalMid, h->Mid);
  h->StartBuilding();
  EXPECT_EQ(h->State, BuildingState::Building);
  EXPECT_EQ(h->FinishTime, 5);
  EXPECT_EQ(h->TargetTime, 5);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"build/1/house1"}));
  // Five rounds are needed: four bring the timer from 5 to 1, and the fifth ends the construction.
  for (int round = 1; round <= 4; ++round) h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::Building);
  EXPECT_EQ(h->FinishTime, 1);
  h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::FilishBuilding);
  EXPECT_EQ(h->FinishTime, 9999);
  EXPECT_EQ(hero->Exp, 50) << "the level-1 row's hero experience";
  EXPECT_EQ(hero->LocalMid, 0);
  EXPECT_EQ(std::string(h->heroOnlyId), "");
  ASSERT_EQ(buildLines.size(), 1u);
  EXPECT_EQ(buildLines[0], "[图腾1]的[民居]已建造完成");
  EXPECT_EQ(playerEvents.back(), "buildprefinish/1/house1");
  // Nothing happens while the player waits.
  for (int round = 0; round < 3; ++round) h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::FilishBuilding);
  // Rounds alone do not leave the waiting state; this call, the player's acceptance, brings the
  // building back to Idle.
  h->ExecuteFilishBuilding();
  EXPECT_EQ(h->State, BuildingState::Idle);
  EXPECT_EQ(h->FinishTime, 9999);
  // Accepting counts the kind and the template; a house then counts its own acceptance.
  ASSERT_GE(playerEvents.size(), 3u);
  EXPECT_EQ(playerEvents[playerEvents.size() - 3], "build/1/House");
  EXPECT_EQ(playerEvents[playerEvents.size() - 2], "buildfinish/1/house1");
  EXPECT_EQ(playerEvents.back(), "buildhousefinish/1/1");
}

TEST_F(Buildings, ADamagePauseHoldsTheTimerThreeRoundsFromTheLastHit) {
  auto h = House();
  h->StartBuilding();
  normalDamage = 5;
  Raider raider;
  // The base damage of 5 is tripled to 15 during construction, which takes the hit points from 100
  // to 85.
  DamagePackage hit = h->Damage(&raider, engine::serial::List<SkillData>());
  EXPECT_EQ(hit.damge, 15) << "three times the damage while under construction";
  EXPECT_EQ(h->CurrentHp(), 85);
  ASSERT_EQ(damageReports.size(), 1u);
  EXPECT_EQ(damageReports[0], "Party1>Player:15");
  struct Row {
    int finishTime;
    bool wasDamage;
  };
  // Rounds 1 and 2 stand, round 3 ends the pause without counting, round 4 counts again.
  const Row rows[] = {{5, true}, {5, true}, {5, false}, {4, false}, {3, false}};
  for (const Row& r : rows) {
    h->PassOneRound();
    EXPECT_EQ(h->FinishTime, r.finishTime);
    EXPECT_EQ(h->wasDamage, r.wasDamage);
  }
  EXPECT_EQ(h->CurrentHp(), 85) << "no healing under construction";
}

TEST_F(Buildings, HitsRestartThePauseAndHealingWaitsForItsEnd) {
  auto h = House();
  h->StartIdle(20);
  normalDamage = 40;
  Raider raider;
  h->Damage(&raider, {});
  h->PassOneRound();
  h->PassOneRound();
  // Without the restart the pause would end in the next round, the third after the first hit, and
  // the hit points would read 30 instead of 20.
  h->Damage(&raider, {});  // the pause starts over
  EXPECT_EQ(h->CurrentHp(), 20);
  const int hp[] = {20, 20, 30, 40};  // heals a tenth of 100 per round once the pause is over
  for (int expected : hp) {
    h->PassOneRound();
    EXPECT_EQ(h->CurrentHp(), expected);
  }
  // Six rounds have passed but just the last one counted. The round that ends the pause already
  // heals, while the timer moves only from the round after it: 20 becomes 19.
  EXPECT_EQ(h->FinishTime, 19);
}

TEST_F(Buildings, TheTutorialBoostsDamageToTheNeighbourAndCutsBuildTimes) {
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  // The house now belongs to Party1 and the raider to the player. In the tutorial such a hit
  // counts tenfold, 2 * 10 = 20.
  totem->_partyId = "Party1";
  auto h = House();
  normalDamage = 2;
  Raider raider;
  raider._partyId = "Player";
  EXPECT_EQ(h->Damage(&raider, {}).damge, 20);

  // The shortened build time is checked for the player's own buildings, so the area goes back
  // first.
  totem->_partyId = "Player";
  struct Case {
    const char* prefab;
    int expectedTime;
    size_t tips;
  };
  // house1 drops from 5 rounds to 1 and shows the tip. The shed also ends at 1 but without a tip,
  // so the message does not appear for every building started in the tutorial.
  for (Case c : {Case{"house1", 1, 1}, Case{"shed", 1, 0}}) {
    tips.clear();
    // The row follows the item count, which puts the second building on a different tile.
    auto b = House(Dot(3, 3 + static_cast<int>(Items().Count())), c.prefab);
    b->StartBuilding();
    EXPECT_EQ(b->FinishTime, c.expectedTime) << c.prefab;
    EXPECT_EQ(b->TargetTime, c.expectedTime) << c.prefab;
    ASSERT_EQ(tips.size(), c.tips) << c.prefab;
    if (c.tips) {
      EXPECT_EQ(tips[0], "在新手教程中，建造时间已为您缩短了");
    }
  }
}

TEST_F(Buildings, OtherTribesBuildingsCountNoEvents) {
  auto h = House(Dot(20, 20));  // wild
  h->StartBuilding();
  EXPECT_EQ(h->FinishTime, 5);
  // Skips ahead to the last round. The state still changes as usual; only the player's events and
  // the report line are left out.
  h->FinishTime = 1;
  h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::FilishBuilding);
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_TRUE(buildLines.empty());
}

TEST_F(Buildings, UpgradeRisesOneLevelUpToTen) {
  auto h = House();
  struct Case {
    int from;
    int to;
  };
  // The last case starts at the top level: the upgrade runs its two rounds and is accepted, but
  // the level stays at 10.
  for (Case c : {Case{1, 2}, Case{9, 10}, Case{10, 10}}) {
    h->Lv = c.from;
    h->StartUping(2);
    EXPECT_EQ(h->State, BuildingState::Uping);
    h->PassOneRound();
    h->PassOneRound();
    EXPECT_EQ(h->State, BuildingState::FilishUping);
    h->ExecuteFilishUping();
    EXPECT_EQ(h->Lv, c.to);
    EXPECT_EQ(h->State, BuildingState::Idle);
  }
  // The first three events belong to the first case, from level 1 to 2: the start, the new level,
  // then the accepted template.
  EXPECT_EQ(playerEvents[0], "upbuild/1/house1");
  EXPECT_EQ(playerEvents[1], "buildup/1/2");
  EXPECT_EQ(playerEvents[2], "upbuildfinish/1/house1");
  ASSERT_GE(buildLines.size(), 1u);
  EXPECT_EQ(buildLines[0], "[图腾1]的[民居]已升级完成");
  // The last case left the house at level 10, where no further upgrade is offered.
  EXPECT_FALSE(h->CanUping());
}

TEST_F(Buildings, WorkFinishesIntoFilishSthAndDemolitionIntoBroken) {
  auto h = House();
  h->StartWorking(1);
  h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::FilishSth);
  EXPECT_EQ(buildLines.back(), "[图腾1]的[民居]已生产完成");
  // The list goes in with an entry and has to come back empty, so the call clears what it is
  // given. A plain house has nothing to hand out and returns false.
  std::vector<SingleReward> rewards{SingleReward("wood", 1, 0)};
  EXPECT_FALSE(h->ExecuteGetWorkBack(rewards));
  EXPECT_TRUE(rewards.empty());

  h->StartCrash(1);
  rebinds = 0;
  h->PassOneRound();
  EXPECT_EQ(h->State, BuildingState::FinishCrash);
  EXPECT_EQ(rebinds, 0) << "the finished demolition shows at the view's next refresh";
  h->ExecuteFinishCrash();
  EXPECT_EQ(h->State, BuildingState::Broken);
  EXPECT_TRUE(h->IsGarbage);
  // The tile can be walked on again once the demolition is accepted.
  EXPECT_TRUE(Dot(2, 2).CanGo());
}

TEST_F(Buildings, ReleaseGivesLockedPeopleBackToHousesThatStillStand) {
  auto home = House(Dot(1, 1));
  auto torn = House(Dot(1, 2));
  auto work = House(Dot(3, 3));
  home->workPeople = 5;
  torn->workPeople = 4;
  // Three locks, three outcomes: the standing house gets 5 - 3 = 2, the torn one keeps its 4, and
  // the id 12345 matches no building and is skipped. The lock list ends up empty in all cases.
  work->HirePeople({PeopleLockData(home->Mid, 3), PeopleLockData(torn->Mid, 4), PeopleLockData(12345, 1)});
  GameManager::CrashBuilding(torn->Mid);
  work->Release();
  EXPECT_EQ(home->workPeople, 2);
  EXPECT_EQ(torn->workPeople, 4);
  EXPECT_EQ(work->PeopleLock().Count(), 0);
}

TEST_F(Buildings, HitPointsComeFromTheTableOfTheCurrentLevel) {
  auto h = House();
  h->Lv = 3;
  EXPECT_EQ(h->CurrentHp(), 300);
  // The health object is made from the table row at the first read and then kept, so the new level
  // does not show yet.
  h->Lv = 4;
  EXPECT_EQ(h->Health()->MaxHp(), 300) << "not replaced when the level changes";
  // A maximum of 0 marks the object as unusable, so the next read builds it again from the level 4
  // row and gives 400.
  h->_health->MaxHp(0);
  EXPECT_EQ(h->Health()->MaxHp(), 400);
  auto odd = House(Dot(4, 4), "nosuch");
  // A template without a table row has no health object. The hit points and the build time then
  // read as 0, so callers of Health have to expect null.
  EXPECT_EQ(odd->Health(), nullptr);
  EXPECT_EQ(odd->CurrentHp(), 0);
  EXPECT_EQ(odd->BuildingTime(), 0);
}

TEST_F(Buildings, ABuildingBeatenToZeroLeavesTheMap) {
  auto h = House();
  auto side = AddSide(1700000001, h->Mid, Dot(2, 1));
  GameManager::Init();
  int cleared = 0;
  StateHooks::clearView = [&](MapItem&) { ++cleared; };
  normalDamage = 1000;
  Raider raider;
  // The package reports the full 1000 although the house had far fewer hit points, while the
  // remaining hit points stop at 0.
  EXPECT_EQ(h->Damage(&raider, {}).damge, 1000);
  EXPECT_TRUE(h->IsDead());
  EXPECT_TRUE(h->IsGarbage);
  EXPECT_TRUE(side->IsGarbage);
  // The side record becomes garbage along with its building, but the view is cleared once, not
  // once per record.
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(h->CurrentHp(), 0);
}

TEST_F(Buildings, SeasonChangeRebindsEveryBuildingInItsStep) {
  auto h = House();
  h->StartIdle(50);
  bool changed = false;
  // The hook reads the flag by reference, so the test can switch the season between rounds.
  StateHooks::seasonChangedThisRound = [&] { return changed; };
  rebinds = 0;
  h->PassOneRound();
  EXPECT_EQ(rebinds, 0);
  changed = true;
  h->PassOneRound();
  EXPECT_EQ(rebinds, 1);
  h->StartWorking(5);
  rebinds = 0;
  h->PassOneRound();
  EXPECT_EQ(rebinds, 2) << "a running timer shows the time left, and the season";
}

}  // namespace
