// Aura and level: the setter's level rule, the sacrifice's gain, the finish handlers' event
// and the record class named to the state.
#include <map>

#include "core/rules/MapItemConfig.h"
#include "tests/economy/totem/TotemWorld.h"

namespace totemtest {
namespace {

// Drives a totem record through its aura setter, its sacrifice round and its finish handlers, and
// reads back level, aura, events and report lines. The tests place a totem in the fresh state that
// the base fixture builds and then call Start, which builds the caches from that state. Writing
// _currentExp directly sets up a starting aura without the level rule, while CurrentExp(value)
// runs it. The last test asks the record factory for a totem without placing it in the state.
class TotemLevel : public TotemWorld {};

TEST_F(TotemLevel, SettingTheAuraRaisesAtMostOneLevelAndLosesTheOverflow) {
  struct Case {
    const char* name;
    int lv;
    int aura;
    int set;
    int wantLv;
    int wantAura;
  };
  // NeedExp is 100 x level; the highest level is 5.
  const Case cases[] = {
      {"below the need keeps the level", 1, 0, 99, 1, 99},
      {"exactly the need rises and empties", 1, 0, 100, 2, 0},
      {"past the need loses the overflow", 1, 90, 115, 2, 0},
      {"far past the need rises only once", 1, 0, 1000, 2, 0},
      {"level 4 needs 400", 4, 0, 399, 4, 399},
      {"level 4 rises to the highest", 4, 0, 400, 5, 0},
      {"at the highest the aura grows on", 5, 480, 900, 5, 900},
  };
  auto totem = AddTotem(7, "Player", 0, 2, 0, 2);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    totem->Lv = c.lv;
    // The field is written directly because the setter could itself raise the level before the
    // value under test is set.
    totem->_currentExp = c.aura;
    // The setter takes the new total, not a gain. Going from 90 to 115 meets the need of 100, so
    // the level becomes 2 and the 15 left over are dropped. The 1000 would cover 100 + 200 + 300 +
    // 400, yet it buys a single level.
    totem->CurrentExp(c.set);
    EXPECT_EQ(totem->Lv, c.wantLv);
    EXPECT_EQ(totem->CurrentExp(), c.wantAura);
  }
}

TEST_F(TotemLevel, APlayersLevelUpIsCountedAndReportedOtherTribesAreNot) {
  auto mine = AddTotem(7, "Player", 0, 2, 0, 2);
  auto theirs = AddTotem(8, "Party1", 10, 12, 0, 2);
  Start();
  mine->CurrentExp(100);
  theirs->CurrentExp(100);
  // The other tribe's totem does rise, so its absence from the events and lines below comes from
  // its owner and not from a level-up that failed to happen.
  EXPECT_EQ(theirs->Lv, 2);
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"totemup/1/2"}));
  EXPECT_EQ(buildLines, (std::vector<std::string>{"[图腾7]已升级至2级！"}));
}

TEST_F(TotemLevel, ASacrificeGainsThePerSacrificeAuraPlusARandomFromMinusToJustBelowTheSpread) {
  struct Case {
    const char* name;
    int per;
    int spread;
    int lowest;
    int highest;
  };
  const Case cases[] = {
      {"no spread gains exactly the per-sacrifice aura", 25, 0, 25, 25},
      {"spread 5 gains 20 to 29", 25, 5, 20, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplaceTable("TotemConfig", TotemConfigTable(c.per, c.spread));
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    auto totem = AddTotem(7, "Wild", 0, 2, 0, 2);
    Start();
    std::map<int, int> seen;
    // The seed is fixed in SetUp, and with ten possible gains 2000 rounds make a missed value
    // practically impossible if the draw is even.
    for (int i = 0; i < 2000; ++i) {
      // Starting from 0 makes the aura after the round equal to the gain. The largest gain, 29,
      // stays below the need of 100, so no level-up can empty it.
      totem->_currentExp = 0;
      totem->StartSacrifice();
      totem->PassOneRound();
      ASSERT_EQ(totem->State, BuildingState::Idle);
      ++seen[totem->CurrentExp()];
    }
    EXPECT_EQ(seen.begin()->first, c.lowest);
    EXPECT_EQ(seen.rbegin()->first, c.highest);
    // The map holds distinct gains in ascending order. With both ends checked, a size of 29 - 20 +
    // 1 = 10 proves that no value in between is missing.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);
  }
}

// With NeedExp 100 and aura 90, a sacrifice gaining 25 gives the next level and aura 0, not 15.
TEST_F(TotemLevel, ASacrificeThatCrossesTheNeedRaisesTheLevelThroughTheSetter) {
  auto totem = AddTotem(7, "Player", 0, 2, 0, 2);
  Start();
  totem->_currentExp = 90;
  totem->StartSacrifice();
  // The round passes 90 + 25 = 115 to the setter, whose level-up line therefore comes before the
  // sacrifice's own line in the list expected below.
  GameManager::PassOneRound(1);
  EXPECT_EQ(totem->Lv, 2);
  EXPECT_EQ(totem->CurrentExp(), 0);
  EXPECT_EQ(totem->NextLvExp(), 200);
  // The gain is reported as gained, even though the overflow was lost.
  EXPECT_EQ(buildLines, (std::vector<std::string>{"[图腾7]已升级至2级！", "[图腾7]的[祭祀]已完成,灵气+25"}));
}

TEST_F(TotemLevel, AMissingLevelRowIsLoggedAndRaisesNothing) {
  auto totem = AddTotem(7, "Player", 0, 2, 0, 2);
  // The table stops at level 5, so level 9 has no row. The need then reads as 0, and that must not
  // count as reached, or 5000 aura would raise the level.
  totem->Lv = 9;
  Start();
  totem->CurrentExp(5000);
  EXPECT_EQ(totem->Lv, 9);
  EXPECT_EQ(totem->CurrentExp(), 5000);
  EXPECT_EQ(totem->NextLvExp(), 0);
  EXPECT_TRUE(totem->SacrificeNeed().empty());
  EXPECT_TRUE(AnyErrorContains("配置未能找到 TotemConfig:" "totem1"));
}

TEST_F(TotemLevel, FinishingAConstructionAnUpgradeOrADemolitionRaisesTotemChange) {
  int raised = 0;
  EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any&) { ++raised; });
  auto totem = AddTotem(7, "Wild", 0, 2, 0, 2);
  Start();
  struct Case {
    const char* name;
    BuildingState start;
    BuildingState finished;
  };
  const Case cases[] = {
      {"construction", BuildingState::Building, BuildingState::FilishBuilding},
      {"upgrade", BuildingState::Uping, BuildingState::FilishUping},
      {"demolition countdown", BuildingState::Crashing, BuildingState::FinishCrash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what setup or the previous row raised, so that the count belongs to this one finish.
    raised = 0;
    totem->State = c.start;
    // A countdown of 1 ends in the next round, so a single PassOneRound reaches the finish handler
    // of the state set above.
    totem->FinishTime = 1;
    totem->PassOneRound();
    EXPECT_EQ(totem->State, c.finished);
    EXPECT_EQ(raised, 1);
  }
  raised = 0;
  totem->StartIdle(1);
  totem->PassOneRound();
  EXPECT_EQ(raised, 0) << "an idle totem's countdown is no change";
}

TEST_F(TotemLevel, TheTotemKindIsMadeAndIndexedAsATotemRecord) {
  MapBuildingData order("totem1", 42);
  auto made = DataConstructor::NewBuildingRecord(order);
  // The cast gives null if the factory made a plain building record, hence the assertion before
  // the fields are read.
  auto totem = std::dynamic_pointer_cast<TotemData>(made);
  ASSERT_NE(totem, nullptr);
  EXPECT_EQ(totem->Mid, 42);
  EXPECT_EQ(totem->Lv, 1);
  EXPECT_TRUE(RecordKinds::IsTotem(*totem));
  // The placeholder of "no totem" is a totem record too.
  auto placeholder = GameManager::GetTotem(-1);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->TotemName, "野区");
}

}  // namespace
}  // namespace totemtest
