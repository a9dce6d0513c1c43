// Fighting wears relations down: a hit on a troop or wagon drops the pair's relation to 60 and
// one on a building to 70, and each hit then costs a tenth of its damage. A tribe that lost its
// last totem dies; when fewer than two tribes still hold totems (the wild party not counted)
// the game ends, the one left winning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../people/TribeWorld.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameEndHooks.h"

namespace {

class Hits : public tribetest::TribeWorld {};

// Each case is worked in the same order: the relation is first cut to the cap if it is above it,
// then a tenth of the damage is taken off, and the result stops at 0. The other order would give
// different numbers: 80 less 2 is 78, which the cap would turn into 60 instead of 58.
TEST_F(Hits, AHitDropsTheRelationToItsCapThenCostsATenthOfTheDamage) {
  struct Case {
    const char* what;
    bool building;
    // The tenth is cut to a whole number, so damage of 19 costs 1 and damage of 9 costs nothing.
    int before, dmg, after;
  } cases[] = {
      {"troop at 80 hit for 25: capped at 60, then -2", false, 80, 25, 58},
      {"troop at 80 hit for 9: the cap alone", false, 80, 9, 60},
      {"troop at 40 hit for 19: no cap, -1", false, 40, 19, 39},
      {"building at 80 hit for 25: capped at 70, then -2", true, 80, 25, 68},
      {"building at 50 hit for 100: the cap does not raise it", true, 50, 100, 40},
      {"building at 3 hit for 50: down to 0", true, 3, 50, 0},
      {"troop at 3 hit for 50: down to 0", false, 3, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases work on this one record, so the value and the flag are set afresh each time;
    // otherwise the result of the case before would carry over.
    auto r = GameManager::GetRelationship("Player", "Party1");
    r->friendValue(c.before);
    // A new relation has this flag at false, so a hit that cleared it would go unnoticed unless it
    // is raised first.
    r->isBrother = true;
    if (c.building) {
      // The hitting tribe is passed first and the owner of the target second. The lookup above
      // names them the other way round and still reaches the same record.
      EnemyManager::OnBuildingDamage("Party1", "Player", c.dmg);
    } else {
      EnemyManager::OnMovementDamage("Party1", "Player", c.dmg);
    }
    EXPECT_EQ(r->friendValue(), c.after);
    EXPECT_TRUE(r->isBrother) << "the alliance is left as it is";
  }
}

TEST_F(Hits, APairWithoutARelationStartsAtEightyBeforeTheHit) {
  // The hit itself makes the missing record at 80, caps it to 60 and takes 25 / 10 = 2 off.
  EnemyManager::OnMovementDamage("Party1", "Player", 25);
  EXPECT_EQ(GameManager::GetRelationship("Player", "Party1")->friendValue(), 58);
  // With the roles swapped the same record is hit. 58 is already under the building cap of 70 and
  // no damage costs nothing, so it stays.
  EnemyManager::OnBuildingDamage("Player", "Party1", 0);
  EXPECT_EQ(GameManager::GetRelationship("Player", "Party1")->friendValue(), 58);
}

TEST_F(Hits, HitsThatMoveNoRelation) {
  struct Case {
    const char* what;
    std::function<void()> hit;
  } cases[] = {
      {"a building of the wild party", [] { EnemyManager::OnBuildingDamage("Player", "Wild", 100); }},
      {"a troop hit by no map item", [] { EnemyManager::OnMovementDamage("", "Player", 100); }},
      {"a building hit by no map item", [] { EnemyManager::OnBuildingDamage("", "Player", 100); }},
      {"a troop hurt by its own tribe (hunger)", [] { EnemyManager::OnMovementDamage("Player", "Player", 100); }},
      {"a tribe tearing down its own wall", [] { EnemyManager::OnBuildingDamage("Party1", "Party1", 100); }},
  };
  // The cases share one state with no reset between them, so a relation made by one would also
  // fail those after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.hit();
    // No relation was made, not even one of a tribe with itself.
    EXPECT_EQ(GameManager::pdata->_relations.size(), 0u);
  }
  // A unit of the wild party is no exception.
  EnemyManager::OnMovementDamage("Player", "Wild", 100);
  // The record is made at 80, cut to the troop cap of 60, and 100 / 10 = 10 comes off.
  EXPECT_EQ(GameManager::GetRelationship("Wild", "Player")->friendValue(), 50);
}

class TribeDeath : public tribetest::TribeWorld {
 protected:
  // Both hooks write to this one list, so comparing it also checks that the unlock comes before
  // the dialog.
  std::vector<std::string> shown;  // "unlock:<drama>" and "title|text"

  void SetUp() override {
    TribeWorld::SetUp();
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    // The two callbacks are left unnamed and are not run, so these tests see the dialog's title
    // and text but not what either answer does.
    GameEndHooks::showSystemChoice = [this](const std::string& title, const std::string& content, const std::string&,
                                            const std::string&, std::function<void()>, std::function<void()>) {
      shown.push_back(title + "|" + content);
    };
    GameEndHooks::unlockDrama = [this](const std::string& id) { shown.push_back("unlock:" + id); };
  }

  // Totems 1, 2, 3 and a wild one (4), owned as given; the totem index rebuilt.
  void Totems(const char* first, const char* second, const char* third) {
    AddTotem(1, first, Dot(0, 0), 0, 4, 0, 4);
    AddTotem(2, second, Dot(10, 0), 10, 14, 0, 4);
    AddTotem(3, third, Dot(20, 0), 20, 24, 0, 4);
    // The wild totem stands in each of these worlds, so an end with one winner also shows that the
    // wild party's totems are not counted.
    AddTotem(4, "Wild", Dot(30, 0), 30, 34, 0, 4);
    // Comes after the last AddTotem so that the index takes in all four.
    GameManager::Init();
  }
};

TEST_F(TribeDeath, TheLastTribeHoldingTotemsIsNamedTheWinner) {
  struct Case {
    const char* what;
    const char* owners[3];
    const char* dying;
    std::vector<std::string> shown;
  } cases[] = {
      {"the player is left: the chapter unlocks",
       {"Player", "Player", "Player"},
       "Party1",
       {"unlock:drama001",
        "游戏结束|所有的势力已被我的部落消灭，我的部落完成了统一。游戏已结束，下一章节已解锁。是否现在返回主菜单？还是继续游玩？"}},
      {"another tribe is left: named, nothing unlocked",
       {"Party1", "Party1", "Party1"},
       "Player",
       {"游戏结束|所有的势力已被赤岩部落消灭，赤岩部落完成了统一。游戏已结束。是否现在返回主菜单？还是继续游玩？"}},
      {"two tribes still hold totems: the game goes on", {"Party1", "Party2", "Party2"}, "Player", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // PartyDead leaves a dead tribe behind and the totems of the last case are still owned, so
    // each case starts from a new state. Party2 has to be added again because SetUp put it in the
    // state being replaced.
    GameManager::Reset();
    GameManager::pdata = NewState();
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    shown.clear();
    Totems(c.owners[0], c.owners[1], c.owners[2]);
    // The winner is found from who owns totems, not from who is alive: in the first two cases
    // Party2 is still living but holds none, and the game ends all the same.
    EnemyManager::PartyDead(c.dying);
    EXPECT_TRUE(Party(c.dying)->IsDead());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(TribeDeath, ADeadPlayerPlaysOnAndIsLeftOutOfTheRound) {
  // Two tribes hold totems here, so the player's death alone must not end the game.
  Totems("Party1", "Party2", "Party1");
  EnemyManager::PartyDead("Player");
  EXPECT_TRUE(shown.empty());
  auto me = Party("Player");
  // Any value other than the full 100 would do; a refill would overwrite it.
  me->ActiveValue = 7;
  auto r = GameManager::GetRelationship("Player", "Party1");
  r->friendValue(50);
  // One round's drift may be 0 by chance, so a single round could not show that the relation is
  // left out.
  for (int round = 0; round < 20; ++round) EnemyManager::PassOneRound(1);
  EXPECT_EQ(me->ActiveValue, 7);
  EXPECT_EQ(r->friendValue(), 50);
  EXPECT_EQ(Party("Party1")->ActiveValue, 100);
  // A later death tests again: now Party1 alone holds totems.
  GameManager::GetTotem<TotemData>(2)->_partyId = "Party1";
  // Party1 now owns totems 1, 2 and 3. The owner was changed in place without another Init, and
  // the count must still see it.
  EnemyManager::PartyDead("Party2");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("赤岩部落完成了统一"), std::string::npos) << shown[0];
}

TEST_F(TribeDeath, WithNoTribeHoldingATotemTheErrorIsLoggedAndTheEndNamesNoOne) {
  Totems("Wild", "Wild", "Wild");
  EnemyManager::PartyDead("Party1");
  // Finding no holder is logged and not thrown, and the dialog still follows with a text that
  // names no tribe.
  EXPECT_TRUE(AnyErrorContains("致命错误，势力数量为0"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "游戏结束|所有的势力都已覆灭，再没有哪一方能完成统一。游戏已结束。是否现在返回主菜单？还是继续游玩？");
}

}  // namespace
