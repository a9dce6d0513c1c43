// The tribes' hooks as the game installs them: a fight on a building wears the pair's relation
// down, and the capture of a tribe's last totem kills it and, with one tribe left, ends the game.
// The capturing blow itself lands on a totem that is already the attacker's: it moves no
// relation, and no tribe gets one with itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/relations/RelationshipData.h"
#include "core/state/GameEndHooks.h"
#include "tests/economy/totem/TotemWorld.h"
#include "tribes/TribesSetup.h"

namespace {

class TribeHooks : public totemtest::TotemWorld {
 protected:
  std::vector<std::string> shown;
  int blow = 600;

  void SetUp() override {
    TotemWorld::SetUp();
    tribes::InstallRelationHooks();
    GameEndHooks::Reset();
    GameEndHooks::showSystemChoice = [this](const std::string& title, const std::string& content, const std::string&,
                                            const std::string&, std::function<void()>, std::function<void()>) {
      shown.push_back(title + "|" + content);
    };
    GameEndHooks::unlockDrama = [this](const std::string& id) { shown.push_back("unlock:" + id); };
    // Every hit takes `blow`: at 600 the totem's 500 at once.
    StateHooks::normalDamage = [this](IAttack*, IHealth*, const engine::serial::List<SkillData>&,
                                      const engine::serial::List<SkillData>&) { return blow; };
  }
  void TearDown() override {
    GameEndHooks::Reset();
    TotemWorld::TearDown();
  }
};

TEST_F(TribeHooks, TakingTheLastTotemOfTheOnlyOtherTribeKillsItAndTheWinnerIsNamed) {
  AddTotem(7, "Party1", 0, 4, 0, 4);
  AddTotem(8, "Wild", 10, 14, 0, 4);
  AddTotem(9, "Player", 20, 24, 0, 4);
  Party("Party2")->IsDead(true);
  Start();
  auto relation = GameManager::GetRelationship("Player", "Party1");
  relation->isBrother = true;
  totemtest::Raider raider("Player", 1500000001);
  auto target = GameManager::GetTotem<TotemData>(7);
  blow = 100;
  target->Damage(&raider, engine::serial::List<SkillData>());
  // 80, down to the cap of 70, then 100 / 10.
  EXPECT_EQ(relation->friendValue(), 60);
  EXPECT_EQ(target->PartyId(), "Party1");
  blow = 600;
  target->Damage(&raider, engine::serial::List<SkillData>());

  EXPECT_EQ(target->PartyId(), "Player");
  EXPECT_EQ(relation->friendValue(), 60);
  EXPECT_EQ(GameManager::pdata->_relations.size(), 1u);
  EXPECT_TRUE(Party("Party1")->IsDead());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "unlock:drama001");
  EXPECT_EQ(shown[1],
            "游戏结束|所有的势力已被我的部落消灭，我的部落完成了统一。游戏已结束，下一章节已解锁。是否现在返回主菜单？还是继续游玩？");
}

TEST_F(TribeHooks, AWildTotemTakenMovesNoRelationAndKillsNoOne) {
  AddTotem(8, "Wild", 10, 14, 0, 4);
  AddTotem(9, "Player", 20, 24, 0, 4);
  AddTotem(7, "Party1", 0, 4, 0, 4);
  Start();
  totemtest::Raider raider("Player", 1500000001);
  GameManager::GetTotem<TotemData>(8)->Damage(&raider, engine::serial::List<SkillData>());
  EXPECT_EQ(GameManager::GetTotem<TotemData>(8)->PartyId(), "Player");
  EXPECT_EQ(GameManager::pdata->_relations.size(), 0u);
  EXPECT_TRUE(shown.empty());
  for (const char* id : {"Player", "Party1", "Party2", "Wild"}) EXPECT_FALSE(Party(id)->IsDead()) << id;
}

}  // namespace
