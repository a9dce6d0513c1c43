// One hit between troops with the heroes' treasures: which treasures fire, the order of their
// effects around the formula, the damage modifiers that wait for the next attack or hit, what a
// hit reports, and a troop that dies of it.
#include <gtest/gtest.h>

#include "military/troop/TroopWorld.h"

namespace {

using troopworld::Treasure;
using troopworld::TroopWorld;

// Plays single hits between two troops and compares the returned DamagePackage with what is left
// in Health and ReadySkills and with the fixture's logs of HUD lines, pop-ups, damage and events.
// An attack fires the attacker's treasures, uses up its waiting bonuses and then hits the victim,
// which fires its own treasures and uses up its waiting reductions before losing soldiers.
// ReadySkills carries modifiers from one action to the next, so the order of calls within a test
// matters. Tests with treasures define them before they create heroes.
std::vector<std::string> Ids(const engine::serial::List<std::shared_ptr<BuffData>>& l) {
  std::vector<std::string> ids;
  for (const auto& b : l) ids.push_back(b->BuffId + "/" + std::to_string(b->LastRound));
  return ids;
}

// Keeps the list's order, so the comparisons below also fix the order in which treasures fire or
// are used.
std::vector<std::string> Names(const engine::serial::List<SkillData>& l) {
  std::vector<std::string> names;
  for (const SkillData& s : l) names.push_back(s.SkillName);
  return names;
}

// Makes an entry as if a treasure had fired earlier, so that a test can fill ReadySkills without
// defining that treasure.
SkillData Waiting(const std::string& name, int add, int reduce) {
  SkillData s;
  s.SkillName = name;
  s.SkillOrigineId = name + "1";
  s.AddDamage = add;
  s.ReduceDamage = reduce;
  return s;
}

class Combat : public TroopWorld {
 protected:
  std::shared_ptr<SoilderItemData> mine, theirs;

  // The player's troop (石勇) and another tribe's (a second 石勇), 60 soldiers each: a plain hit
  // between them costs 10.
  void Armies(int mineSoldiers = 60, int theirSoldiers = 60) {
    // Both sides get the same kind of hero, so attack and defence cancel out and a plain hit
    // depends on the numbers of soldiers alone: 60 / 6 × 1 = 10. Both also own h1_skill, and its
    // time decides which side fires it.
    Hero("h1a", "h1", "Player");
    Hero("h1b", "h1", "Party1");
    mine = Troop(1500000001, "Player", Dot(1, 1), mineSoldiers, "h1a");
    theirs = Troop(1500000002, "Party1", Dot(1, 2), theirSoldiers, "h1b");
  }
};

// A treasure's time names its moment: 1 is the start of a round, 2 an attack, 3 being hit. Asked
// for moment 2, the hero fires the own skill, while the treasure of time 3 is logged as not yet
// due. The missing one leaves no line in the log.
TEST_F(Combat, TheHeroesSlotsAreTriedInOrderAndAMissingTreasureFiresNothing) {
  Treasures({{.id = "h1_skill", .name = "怒吼", .time = 2},
             {.id = "w2", .name = "石斧", .time = 3},
             {.id = "w3", .name = "骨笛", .time = 2}});
  auto hero = Hero("h1a", "h1", "Player");
  Wear(*hero, "w2", "w21", 3);
  hero->Weapon2Id = "ghost";  // equipped, but not in the tribe's list
  auto t = Troop(1500000001, "Player", Dot(1, 1), 10, "h1a");
  std::string log;
  const auto fired = t->CaculateWeapons(2, log);
  EXPECT_EQ(Names(fired), std::vector<std::string>{"怒吼"});
  EXPECT_EQ(log, "【石勇】存在宝物怒吼！(概率:100) 宝物触发!\n存在宝物石斧！(概率:100) 未到触发时机:3\n");
  Wear(*hero, "w3", "w31", 2);
  // The new treasure is due at moment 2 and joins the own skill; the one of time 3 still stays
  // out.
  EXPECT_EQ(Names(t->CaculateWeapons(2, log)), (std::vector<std::string>{"怒吼", "骨笛"}));
  EXPECT_EQ(fired[0].SkillOrigineId, "h1_skill2") << "the own skill's id draws no serial";
  EXPECT_TRUE(GameManager::pdata->_idSpwaner.empty()) << "reading the own skill moves no counter";
}

TEST_F(Combat, AnAttackTreasureRaisesTheVeryAttackThatFiredIt) {
  Treasures({{.id = "h1_skill", .name = "猛击", .time = 2, .addDamage = 50}});
  Armies();
  liveViews = {mine->Mid};
  const DamagePackage p = mine->DoAttack(mine->TilePosition, theirs.get());
  // 10 × 1.5: the bonus is added to ReadySkills and taken out again within the same attack.
  EXPECT_EQ(p.damge, 15);
  EXPECT_EQ(p.selfDmg, 0);
  EXPECT_EQ(Names(p.attackSkills), std::vector<std::string>{"猛击"});
  EXPECT_TRUE(p.victimSkills.empty());
  EXPECT_EQ(theirs->CurrentHp(), 45);
  EXPECT_TRUE(mine->ReadySkills().empty()) << "used by the attack that fired it";
  EXPECT_EQ(viewCalls, std::vector<std::string>{"fbx 1500000001 猛击"});
  EXPECT_EQ(hudLog, std::vector<std::string>{"石勇所在部队开始发起攻击:【石勇】存在宝物猛击！(概率:100) 宝物触发!\n"});
  EXPECT_EQ(movementDamage, std::vector<std::string>{"Player>Party1:15"});
  // The event carries the soldiers lost and the victim's party, because the attacker is the
  // player's.
  EXPECT_EQ(playerEvents, std::vector<std::string>{"kill/15/Party1"});
}

// Both sides' effects touch the victim, so the order shows. The attacker clears the old buff and
// puts on a debuff; then the victim adds its own buff and clears that debuff. The other way round,
// the victim would lose its new buff and keep the debuff.
TEST_F(Combat, TheAttackersEffectsComeFirstThenTheVictimsOwn) {
  Treasures({{.id = "h1_skill", .name = "战鼓", .time = 2, .recoverHp = 5, .buff = "勇", .dropDebuff = true,
              .debuff = "乱", .dropBuff = true},
             {.id = "h2_skill", .name = "清心", .time = 3, .buff = "盾", .dropDebuff = true}});
  Hero("h1a", "h1", "Player");
  Hero("h2a", "h2", "Party1");
  mine = Troop(1500000001, "Player", Dot(1, 1), 60, "h1a");
  theirs = Troop(1500000002, "Party1", Dot(1, 2), 60, "h2a");
  // The losses give the cure something to restore: 60 - 10 + 5 = 55.
  mine->Health->Damage(10);
  mine->Health->AddDeBuff(std::make_shared<BuffData>("旧伤", 1));
  theirs->Health->AddBuff(std::make_shared<BuffData>("旧勇", 1));
  const DamagePackage p = mine->DoAttack(mine->TilePosition, theirs.get());
  EXPECT_EQ(Ids(mine->Health->Buffs()), std::vector<std::string>{"勇/2"});
  EXPECT_TRUE(mine->Health->DeBuffs().empty());
  EXPECT_EQ(mine->CurrentHp(), 55) << "cured by 5";
  EXPECT_EQ(Ids(theirs->Health->Buffs()), std::vector<std::string>{"盾/2"}) << "its buffs cleared, then its own";
  EXPECT_TRUE(theirs->Health->DeBuffs().empty()) << "the debuff put on it was cleared by its own treasure";
  EXPECT_EQ(Names(p.victimSkills), std::vector<std::string>{"清心"});
  EXPECT_TRUE(mine->ReadySkills().empty()) << "no damage modifier: nothing waits";
  EXPECT_TRUE(theirs->ReadySkills().empty());
}

TEST_F(Combat, WaitingBonusesOfAKindAreUsedTogetherFromTheLastToTheFirst) {
  Armies();
  mine->ReadySkills().Add(Waiting("甲", 10, 0));
  mine->ReadySkills().Add(Waiting("丙", 0, 40));
  mine->ReadySkills().Add(Waiting("乙", 20, 0));
  const DamagePackage p = mine->DoAttack(mine->TilePosition, theirs.get());
  // The two bonuses are added up: 10 × (100 + 10 + 20) / 100 = 13. The reduction between them in
  // the list is passed over and kept.
  EXPECT_EQ(p.damge, 13);
  EXPECT_EQ(Names(p.attackSkills), (std::vector<std::string>{"乙", "甲"}));
  EXPECT_EQ(Names(mine->ReadySkills()), std::vector<std::string>{"丙"}) << "the reduction waits for a hit";

  const DamagePackage back = theirs->DoAttack(theirs->TilePosition, mine.get());
  // 6.1 × 0.6 = 3.7, truncated to 3.
  EXPECT_EQ(back.damge, 3) << "47 / 6 × (1 − 13 / 60) = 6.1, less 40 %";
  EXPECT_TRUE(back.victimSkills.empty()) << "the package names only the treasures this hit fired";
  EXPECT_TRUE(mine->ReadySkills().empty()) << "used by the hit";
}

// One use removes the whole entry, including the half that did not apply. Had the bonus of 50
// survived the hit, the attack afterwards would cost 12 instead of 8.
TEST_F(Combat, AnEntryWithBothModifiersServesWhicheverComesFirstOnce) {
  Armies();
  mine->ReadySkills().Add(Waiting("双", 50, 50));
  const DamagePackage hit = theirs->DoAttack(theirs->TilePosition, mine.get());
  EXPECT_EQ(hit.damge, 5) << "10 − 50 %";
  EXPECT_TRUE(mine->ReadySkills().empty());
  EXPECT_EQ(mine->DoAttack(mine->TilePosition, theirs.get()).damge, 8) << "55 / 6 × (1 − 5 / 60), no bonus left";
}

// Bonuses are used up whatever the target is, but the building formula does not read them: 0.3 ×
// 70 = 21, where a bonus of 50 points would have made 31.
TEST_F(Combat, APendingAttackBonusIsUsedUpOnABuildingWhereItChangesNothing) {
  Armies();
  auto barracks = std::make_shared<SoilderHouseData>("soilderhouse1", 700000001);
  barracks->_health = std::make_shared<HealthData>(500);
  mine->ReadySkills().Add(Waiting("甲", 50, 0));
  const DamagePackage p = mine->DoAttack(mine->TilePosition, barracks.get());
  EXPECT_EQ(p.damge, 21) << "60 / 200 × (60 + 10)";
  EXPECT_EQ(Names(p.attackSkills), std::vector<std::string>{"甲"});
  EXPECT_TRUE(mine->ReadySkills().empty());
}

TEST_F(Combat, ABeingHitTreasureLowersTheVeryHitThatFiredIt) {
  Treasures({{.id = "h1_skill", .name = "铁壁", .time = 3, .reduceDamage = 50}});
  Armies();
  const DamagePackage p = theirs->DoAttack(theirs->TilePosition, mine.get());
  // The attacker owns the same treasure, but time 3 does not come up when attacking, so just the
  // victim's copy fires and halves the 10.
  EXPECT_EQ(p.damge, 5);
  EXPECT_EQ(Names(p.victimSkills), std::vector<std::string>{"铁壁"});
  EXPECT_TRUE(mine->ReadySkills().empty());
  // The HUD line tells the player's side of the hit; the other tribe's attack adds no line of its
  // own.
  EXPECT_EQ(hudLog, std::vector<std::string>{"石勇所在部队受到攻击:【石勇】存在宝物铁壁！(概率:100) 宝物触发!\n遭受伤害:5"});
}

// At the start of a round there is no opponent, so the treasure's debuff lands on its own troop,
// unlike in an attack. While an entry of this treasure waits in ReadySkills, firing again repeats
// neither the cure nor the buff.
TEST_F(Combat, RoundStartTreasuresFireOnceWhileTheirEffectWaits) {
  Treasures({{.id = "h1_skill", .name = "晨练", .time = 1, .addDamage = 10, .recoverHp = 3, .buff = "振",
              .dropDebuff = true, .debuff = "疲"}});
  Armies();
  mine->Health->Damage(10);
  mine->Health->AddDeBuff(std::make_shared<BuffData>("旧伤", 1));
  // An entry left by another treasure must not block this one; the new entry is added behind it.
  mine->ReadySkills().Add(Waiting("甲", 10, 0));
  liveViews = {mine->Mid};
  mine->HandleReadySkill();
  EXPECT_EQ(Ids(mine->Health->Buffs()), std::vector<std::string>{"振/2"});
  EXPECT_TRUE(mine->Health->DeBuffs().empty()) << "its own debuff is put on, then every debuff is cleared";
  EXPECT_EQ(mine->CurrentHp(), 53);
  EXPECT_EQ(Names(mine->ReadySkills()), (std::vector<std::string>{"甲", "晨练"}));
  EXPECT_EQ(hudLog, std::vector<std::string>{"【石勇】存在宝物晨练！(概率:100) 宝物触发!\n"});

  mine->HandleReadySkill();
  EXPECT_EQ(Names(mine->ReadySkills()), (std::vector<std::string>{"甲", "晨练"})) << "still waiting: no second entry";
  EXPECT_EQ(Ids(mine->Health->Buffs()), std::vector<std::string>{"振/2"});
  // Still 50 + 3: a second cure would have made it 56.
  EXPECT_EQ(mine->CurrentHp(), 53);
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"fbx 1500000001 晨练", "fbx 1500000001 晨练"}))
      << "the pop-ups show every treasure that fired";

  // Both waiting bonuses serve the next attack, the later one first.
  const DamagePackage p = mine->DoAttack(mine->TilePosition, theirs.get());
  // Both bonuses of 10 count: 7.8 × 1.2 = 9.4, truncated to 9.
  EXPECT_EQ(p.damge, 9) << "53 / 6 × (1 − 7 / 60) = 7.8, plus 20 %";
  EXPECT_EQ(Names(p.attackSkills), (std::vector<std::string>{"晨练", "甲"}));
  EXPECT_TRUE(mine->ReadySkills().empty());
}

TEST_F(Combat, ATroopKilledByAHitLeavesTheStateAtOnceAndItsHeroIsFree) {
  // 300 against 3 gives 50 × 100 = 5000 by the formula, far more than there are soldiers, so the
  // cap decides the loss.
  Armies(3, 300);
  auto me = GameManager::pdata->Parties[0];
  // Enters the troop in its party's list of troops outside, so that its removal from there can be
  // seen.
  me->AddOutsideSoilder(PartyOutsideSoilder(mine->Mid, 1, 1));
  auto hero = GameManager::GetHero("h1a");
  const DamagePackage p = theirs->DoAttack(theirs->TilePosition, mine.get());
  EXPECT_EQ(p.damge, 3) << "no more than its soldiers";
  EXPECT_TRUE(mine->IsDead());
  EXPECT_TRUE(hero->IsFree());
  EXPECT_TRUE(me->OutsideSoilders().empty());
  EXPECT_TRUE(mine->IsGarbage);
  EXPECT_FALSE(Registered(*mine));
  EXPECT_EQ(Mover(Dot(1, 1)), nullptr) << "its tile is free for paths at once";
  EXPECT_EQ(locationRefreshes, 1);
  EXPECT_EQ(hudLog, std::vector<std::string>{"石勇所在部队受到攻击:【石勇】遭受伤害:3阵亡！"});
  EXPECT_EQ(movementDamage, std::vector<std::string>{"Party1>Player:3"});
  EXPECT_TRUE(playerEvents.empty()) << "the attacker is not the player's";

  // A second hit on the dead record (still held by a caller) takes nothing and frees nobody.
  hero->LocalMid = 800000001;
  EXPECT_EQ(theirs->DoAttack(theirs->TilePosition, mine.get()).damge, 0);
  EXPECT_EQ(hero->LocalMid, 800000001);
  EXPECT_EQ(locationRefreshes, 1);
}

// Damage is called directly with the troop as its own attacker, so the attack step of DoAttack is
// left out while the being-hit treasure still fires. Attack and defence come from the same hero
// and cancel out: 60 / 6 = 10.
TEST_F(Combat, AHungerHitIsTheTroopAgainstItselfAndCountsAsTheplayersKill) {
  Treasures({{.id = "h1_skill", .name = "忍饥", .time = 3, .buff = "饿"}});
  Armies();
  const DamagePackage p = mine->Damage(mine.get(), engine::serial::List<SkillData>());
  EXPECT_EQ(p.damge, 10) << "A / 6 × a·hA / (d·hD)";
  EXPECT_EQ(Ids(mine->Health->Buffs()), std::vector<std::string>{"饿/2"});
  EXPECT_EQ(playerEvents, std::vector<std::string>{"kill/10/Player"});
  EXPECT_TRUE(movementDamage.empty()) << "a tribe has no relation with itself";
}

// Without an attacker the formula gives 0, but the hit is still reported; the party before the
// arrow is simply empty.
TEST_F(Combat, AHitFromSomethingThatIsNoMapItemIsReportedWithoutAnAttackerParty) {
  Armies();
  const DamagePackage p = mine->Damage(nullptr, engine::serial::List<SkillData>());
  EXPECT_EQ(p.damge, 0);
  EXPECT_EQ(movementDamage, std::vector<std::string>{">Player:0"});
}

}  // namespace
