// The tribes' step of the weekly round: every living tribe's action points are full again.
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/Const.h"
#include "core/state/PlayerData.h"

namespace {

using TribesRound = tribetest::TribeWorld;

TEST_F(TribesRound, EveryLivingTribeHasFullActionPointsAfterTheRoundAndADeadOneIsLeftAlone) {
  GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
  Party("Player")->ActiveValue = 9;
  Party("Party1")->ActiveValue = 0;
  Party("Wild")->ActiveValue = 57;
  auto dead = Party("Party2");
  dead->ActiveValue = 3;
  dead->IsDead(true);

  EnemyManager::PassOneRound(1);

  EXPECT_EQ(Party("Player")->ActiveValue, 100);
  EXPECT_EQ(Party("Party1")->ActiveValue, 100);
  EXPECT_EQ(Party("Wild")->ActiveValue, 100);
  EXPECT_EQ(dead->ActiveValue, 3);
  EXPECT_TRUE(dead->IsDead());
}

TEST_F(TribesRound, TheRefillDoesNotDependOnTheScenarioOrTheRoundsDay) {
  // The tutorial refills too (only the map start skips it there), and points above the full
  // value come back down to it.
  GameManager::pdata->CurrentDramaId = Const::freshmanDrama;
  ASSERT_TRUE(GameManager::IsFreshDrama());
  Party("Player")->ActiveValue = 140;
  Party("Party1")->ActiveValue = -5;
  EnemyManager::PassOneRound(7);
  EXPECT_EQ(Party("Player")->ActiveValue, 100);
  EXPECT_EQ(Party("Party1")->ActiveValue, 100);
}

}  // namespace
