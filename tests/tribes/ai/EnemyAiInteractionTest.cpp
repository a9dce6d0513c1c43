// The computer tribes' troop commands: a totem's barracks go out nearest first against the
// non-allied troops in its area until they match them; a raid on the player's nearest totem is
// refused when too far, while a raid or a defence is under way, when too few soldiers are home,
// without a layout record or without a totem; the scripted attack sends nearest first.
#include <gtest/gtest.h>

#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "military/barracks/BarracksWorld.h"
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"

namespace {

// Party1's camp is totem 2 over 40..59 by 0..19, on (40, 0); the player's totem 1 on (0, 0).
class AiTroops : public barracksworld::BarracksWorld {
 protected:
  std::shared_ptr<SoilderHouseData> west, east;

  void SetUp() override {
    BarracksWorld::SetUp();
    EnemyAI::Reset();
    for (int i = 0; i < 4; ++i) Hero("ph" + std::to_string(i), "h1", "Party1");
    Hero("me", "h1", "Player");
    west = SlotBarracks(700000001, Dot(45, 10), 20);
    east = SlotBarracks(700000002, Dot(55, 10), 20);
  }
  void TearDown() override {
    EnemyAI::Reset();
    BarracksWorld::TearDown();
  }

  void Intruder(Dot tile, int soldiers) { Troop(500000001, "Player", tile, soldiers, "me"); }
  static bool Sent(const std::shared_ptr<SoilderHouseData>& b) { return b->TotalSoilderCount() == 0; }

  // Party1's camp recorded with `soldiers` soldiers at the first start.
  static void Record(int soldiers) {
    auto r = std::make_shared<Ai_TotemPlacementData>();
    r->totemMid = 2;
    r->soilderCount = soldiers;
    EnemyAI::SetOriginPlacementData(r);
  }
};

TEST_F(AiTroops, BarracksGoOutNearestFirstUntilTheyMatchTheIntruders) {
  struct Case {
    const char* what;
    Dot at;
    int soldiers;
    bool westSent, eastSent;
  } cases[] = {
      {"30 against 20 + 20: both", Dot(56, 12), 30, true, true},
      {"15 near the east: the east only", Dot(56, 12), 15, false, true},
      {"15 half-way: the first in area order", Dot(50, 10), 15, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Intruder(c.at, c.soldiers);
    EnemyAiInteraction::HandleTotemDefence(2);
    EXPECT_TRUE(EnemyAiInteraction::TotemExistEnemy(2));
    EXPECT_EQ(Sent(west), c.westSent);
    EXPECT_EQ(Sent(east), c.eastSent);
  }
}

TEST_F(AiTroops, AnAlliedTroopIsNoIntruder) {
  GameManager::GetRelationship("Party1", "Player")->isBrother = true;
  Intruder(Dot(56, 12), 30);
  EnemyAiInteraction::HandleTotemDefence(2);
  EXPECT_FALSE(EnemyAiInteraction::TotemExistEnemy(2));
  EXPECT_FALSE(Sent(west));
  EXPECT_FALSE(Sent(east));
}

TEST_F(AiTroops, ARaidIsRefusedWhenTooFarBusyShortOfSoldiersOrUnrecorded) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool raids;
  } cases[] = {
      {"40 tiles apart, 40 of 60 recorded at home", [] { Record(60); }, true},
      {"50 tiles apart", [this] { Record(60); party1.totem->TilePosition = Dot(50, 0); GameManager::Init(); }, false},
      {"a troop already raids the player's totem",
       [] { Record(60); stateworld::Party("Party1")->AddOutsideSoilder(PartyOutsideSoilder(9, 2, 1)); }, false},
      {"a troop is out for the camp itself",
       [] { Record(60); stateworld::Party("Party1")->AddOutsideSoilder(PartyOutsideSoilder(9, 2, 2)); }, false},
      {"59 of 100", [this] { Record(100); west->dot1->CurrentSoilderCount = 39; }, false},
      {"60 of 100", [this] { Record(100); west->dot1->CurrentSoilderCount = 40; }, true},
      {"no layout record", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    west->dot1->CurrentSoilderCount = 20;
    c.arrange();
    const int before = west->TotalSoilderCount() + east->TotalSoilderCount();
    EnemyAiInteraction::PartyPlunderCommand("Party1", "Player");
    EXPECT_EQ(west->TotalSoilderCount() + east->TotalSoilderCount() < before, c.raids);
  }
}

TEST_F(AiTroops, ARaidSendsTheNearestBarracksUpToSlotOnesCapacity) {
  Record(40);
  EnemyAiInteraction::PartyPlunderCommand("Party1", "Player");
  // Slot 1 holds up to 30: the west barracks' 20 leave, then the east's 20 (budget 10 left).
  EXPECT_TRUE(Sent(west));
  EXPECT_TRUE(Sent(east));
  ASSERT_FALSE(stateworld::Party("Party1")->OutsideSoilders().empty());
}

TEST_F(AiTroops, WithoutATotemOnEitherSideNothingIsSent) {
  Record(40);
  player.totem->_partyId = "Party9";  // the player's tribe holds no totem any more
  EnemyAiInteraction::PartyPlunderCommand("Party1", "Player");
  EnemyAiInteraction::PartyAttackCommand("Party1", "Player");
  EnemyAiInteraction::PartyAttackCommand("Nobody", "Player");
  EXPECT_FALSE(Sent(west));
  EXPECT_FALSE(Sent(east));
}

TEST_F(AiTroops, TheScriptedAttackSendsTheNearestBarracksFirst) {
  // The player's totem holds no barracks: a strength of 0, so the nearest barracks alone goes.
  EnemyAiInteraction::PartyAttackCommand("Party1", "Player");
  EXPECT_TRUE(Sent(west));
  EXPECT_FALSE(Sent(east));
}

}  // namespace
