// Treasures: the trigger test, the description texts, serial numbers, the fired-effect record
// and the hand-triggered data.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/DataConstructor.h"
#include "core/state/ManualSkillData.h"
#include "core/state/SkillData.h"
#include "core/state/WeaponData.h"
#include "engine/Random.h"
#include "support/HeroTables.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;
using herotables::Cells;

namespace {

// Writes small config tables and checks what a treasure makes of them: trigger, fired record,
// description texts, serials and hand-triggered data. Table stores the WeaponConfig rows and
// resets the reader, so a test calls it before it asks a treasure for anything. Of builds a bare
// WeaponData with just two ids and a level; chance, name, texts and effects are looked up in the
// rows by WeaponId. The serial test goes through DataConstructor instead, and the hand-triggered
// test needs a second table, WeaponSkillConfig, beside the first.
class Treasures : public StateTest {
 protected:
  void Table(const std::vector<Cells>& rows) {
    WriteTable("WeaponConfig", herotables::WeaponTable(rows));
    // The reset comes after the write, so the next lookup reads these rows and not a table loaded
    // before.
    KivaConfigReader::ConfigReader::Reset();
  }
  static WeaponData Of(const std::string& weaponId) {
    WeaponData w;
    w.WeaponId = weaponId;
    // The fixed 7 makes the serial id differ from WeaponId, so a result shows which of the two it
    // was built from: "always" becomes "always7".
    w.OnlyId = weaponId + "7";
    w.Lv = 1;
    return w;
  }
};

TEST_F(Treasures, TheTriggerFiresAtItsMomentWhenTheDrawIsWithinTheChance) {
  Table({{{"WeaponId", "always"}, {"Name", "石斧"}, {"TriggerChance", "100"}, {"TriggerTime", "2"}},
         {{"WeaponId", "half"}, {"Name", "骨笛"}, {"TriggerChance", "50"}, {"TriggerTime", "2"}},
         {{"WeaponId", "never"}, {"Name", "木盾"}, {"TriggerChance", "0"}, {"TriggerTime", "2"}},
         {{"WeaponId", "idle"}, {"Name", "草环"}, {"TriggerChance", "100"}, {"TriggerTime", "0"}}});
  for (const char* id : {"always", "half", "never"}) {
    const WeaponData w = Of(id);
    const int chance = w.TriggerChance();
    // The draws the trigger will see, then the trigger itself on the same sequence.
    engine::Random::Seed(23);
    std::vector<int> draws;
    // One draw is recorded for each later call of the trigger, over the same range as the trigger
    // uses. If the trigger drew from another range or took two numbers per call, the replay below
    // would drift from this list.
    for (int i = 0; i < 404; ++i) draws.push_back(engine::Random::Range(0, 101));
    engine::Random::Seed(23);
    int fired = 0;
    for (int draw : draws) {
      SkillData got;
      std::string log;
      const bool hit = w.TryCallTrigger(2, got, log);
      // A draw equal to the chance is a hit: with 50, a draw of 50 fires and 51 does not. The
      // assertion ends the test at the first mismatch, as later draws would tell nothing new.
      ASSERT_EQ(hit, draw <= chance) << id << " draw " << draw;
      fired += hit;
      // The origin id is OnlyId followed by the trigger time, so "half" gives "half7" + "2" =
      // "half72". After a miss the record's id is empty.
      EXPECT_EQ(got.SkillOrigineId, hit ? std::string(id) + "72" : "") << id;
      EXPECT_EQ(log, "存在宝物" + w.Name() + "！(概率:" + std::to_string(chance) + ") " +
                         (hit ? "宝物触发!\n" : "触发没有命中\n"));
    }
    if (chance == 100) EXPECT_EQ(fired, 404);
    // A chance of 0 still fires on a draw of 0: the sequence must hold one to show it.
    if (chance == 0) ASSERT_GT(std::count(draws.begin(), draws.end(), 0), 0);
  }

  // Not its moment: a trigger time of 0 never fires, nor one asked at another moment.
  SkillData got;
  // A value left over from earlier use, so that the check below can tell an emptied record from an
  // untouched one.
  got.AddDamage = 9;
  std::string log;
  // The moment asked equals the row's TriggerTime of 0 and the chance is 100, yet it must fail:
  // equal moments are not enough when the time is 0.
  EXPECT_FALSE(Of("idle").TryCallTrigger(0, got, log));
  EXPECT_EQ(log, "存在宝物草环！(概率:100) 未到触发时机:0\n");
  EXPECT_EQ(got.AddDamage, 0) << "the record is emptied";
  // The log still holds the text of the call before. Expecting just the new text shows that the
  // trigger replaces the log and does not append to it.
  EXPECT_FALSE(Of("always").TryCallTrigger(3, got, log));
  EXPECT_EQ(log, "存在宝物石斧！(概率:100) 未到触发时机:2\n");
}

TEST_F(Treasures, TheFiredRecordCopiesTheRow) {
  // The numbers differ from field to field, mostly 11 to 15, so a value copied from a neighbouring
  // column would be noticed.
  Table({{{"WeaponId", "horn"}, {"Name", "号角"}, {"TriggerChance", "70"}, {"TriggerTime", "3"},
          {"TriggerOurEffectRange", "2"}, {"AddDamage", "11"}, {"ReduceDamage", "12"}, {"RecoverHp", "13"},
          {"BuffId", "勇"}, {"BuffEffectRound", "4"}, {"BuffLastRound", "9"}, {"DropDebuff", "true"},
          {"TriggerEnemyEffectRange", "3"}, {"ReduceEnmeyDamage", "14"}, {"ReduceEnmeyDefence", "15"},
          {"DebuffId", "乱"}, {"DebuffEffectRound", "5"}, {"DropBuff", "true"}, {"ManualSkill", "true"}}});
  // Converting the treasure makes the record directly, without a moment or a draw, so the chance
  // of 70 plays no part.
  const SkillData s(Of("horn"));
  EXPECT_EQ(s.picPath, "Art/SkillPic/horn");
  EXPECT_EQ(s.SkillName, "号角");
  EXPECT_EQ(s.SkillOrigineId, "horn73");
  EXPECT_EQ(s.TriggerTime, 3);
  EXPECT_EQ(s.TriggerOurEffectRange, 2);
  EXPECT_EQ(s.AddDamage, 11);
  EXPECT_EQ(s.ReduceDamage, 12);
  EXPECT_EQ(s.RecoverHp, 13);
  EXPECT_EQ(s.BuffId, "勇");
  // The row also carries BuffLastRound 9; the 4 shows that the rounds are taken from
  // BuffEffectRound.
  EXPECT_EQ(s.BuffEffectRound, 4);
  EXPECT_TRUE(s.DropDebuff);
  EXPECT_EQ(s.TriggerEnemyEffectRange, 3);
  EXPECT_EQ(s.ReduceEnmeyDamage, 14);
  EXPECT_EQ(s.ReduceEnmeyDefence, 15);
  EXPECT_EQ(s.DebuffId, "乱");
  EXPECT_EQ(s.DebuffEffectRound, 5);
  EXPECT_TRUE(s.DropBuff);
  EXPECT_TRUE(s.ManualSkill);
}

TEST_F(Treasures, DescriptionTexts) {
  Table({
      // Only an enemy side: the own-side lines are left out though the row has them.
      {{"WeaponId", "enemy"}, {"Introduce", "震慑敌军。"}, {"TriggerTime", "2"}, {"AddDamage", "10"},
       {"TriggerEnemyEffectRange", "2"}, {"ReduceEnmeyDamage", "5"}, {"ReduceEnmeyDefence", "6"},
       {"DropBuff", "true"}, {"DropBuffRange", "2"}, {"DebuffId", "乱"}, {"DebuffEffectRound", "2"}},
      // Every own-side line; a state named "" is still written, an unknown range reads "()".
      {{"WeaponId", "own"}, {"TriggerTime", "1"}, {"TriggerOurEffectRange", "3"}, {"AddDamage", "1"},
       {"ReduceDamage", "2"}, {"RecoverHp", "3"}, {"BuffId", ""}, {"BuffEffectRound", "4"}, {"DropDebuff", "true"},
       {"DropDebuffRange", "7"}},
      // Nothing to show: the introduction and two line breaks.
      {{"WeaponId", "plain"}, {"Introduce", "一块石头。"}, {"AttackReduce", "5"}, {"AttackAdd", "-2"}},
      {{"WeaponId", "gifts"}, {"AttackAdd", "3"}, {"DefenceAdd", "1"}, {"SmartAdd", "2"}, {"GlourmorAdd", "7"},
       {"EconomyAdd", "4"}, {"CivilAdd", "5"}, {"ProducValue", "6"}, {"CivilReduce", "9"}, {"TriggerTime", "4"}},
  });
  // TriggerTime 2 picks the opening words and range 2 the bracketed target. DropBuffRange 2 gets
  // the same label, but on the line of the removed states.
  EXPECT_EQ(Of("enemy").BattleFunctinString(),
            "技能:当发起攻击时 \n"
            "【↓目标敌人及目标附近4格子敌军】\n"
            "·下次攻击增加减弱5点系数\n"
            "·下次受到伤害时减少防御6点系数\n"
            "·去除所有积极状态(目标敌人及目标附近4格子敌军)\n"
            "·进入乱状态，持续2回合\n");
  // Range 3 is spelled as the 9 cells around the hero, while DropDebuffRange 7 has no label and
  // leaves the brackets empty.
  EXPECT_EQ(Of("own").BattleFunctinString(),
            "技能:当回合开始时 \n"
            "【↓自己及我方附近9格子】\n"
            "·本次攻击增加伤害1点系数\n"
            "·下次受到伤害时增加防御2点系数\n"
            "·恢复兵力3点系数\n"
            "·进入状态，持续4回合\n"
            "·去除所有负面状态()\n");
  // Neither the AttackReduce of 5 nor the negative AttackAdd of -2 adds any text here.
  EXPECT_EQ(Of("plain").Introduction(), "一块石头。\n\n");
  // Additions in the order attack, defence, smart, economy, civil, produce, glamour; a moment
  // without a label still opens the skill line.
  EXPECT_EQ(Of("gifts").PrepertyAdditionString(), "攻击+3,防御+1,智慧+2,经济+4,土木+5,生产+6,魅力+7,");
  EXPECT_EQ(Of("gifts").BattleFunctinString(), "技能:当\n");
  // An id without a row gives the same two line breaks with an empty introduction instead of
  // failing.
  EXPECT_EQ(Of("missing").Introduction(), "\n\n");
}

TEST_F(Treasures, SerialsPerTreasureId) {
  Table({{{"WeaponId", "axe"}}, {{"WeaponId", "drum"}}});
  // The exact serials need counters that start afresh for this test. Each id counts by itself, so
  // the first drum gets 1 although two axes were made before it.
  EXPECT_EQ(DataConstructor::GetConfigWeapon("axe")->OnlyId, "axe1");
  EXPECT_EQ(DataConstructor::GetConfigWeapon("axe")->OnlyId, "axe2");
  auto drum = DataConstructor::GetConfigWeapon("drum");
  EXPECT_EQ(drum->OnlyId, "drum1");
  EXPECT_EQ(drum->_equipHeroOnlyId, "");
  EXPECT_EQ(drum->Lv, 1);
  // A look at a treasure draws nothing: the next new one still gets 3.
  EXPECT_EQ(DataConstructor::GetSkillDataInLib("axe")->OnlyId, "axe");
  EXPECT_EQ(DataConstructor::GetConfigWeapon("axe")->OnlyId, "axe3");
}

TEST_F(Treasures, HandTriggeredData) {
  Table({{{"WeaponId", "staff"}, {"ManualSkill", "true"}}, {{"WeaponId", "axe"}}});
  WriteTable("WeaponSkillConfig",
             herotables::WeaponSkillTable({{{"WeaponId", "staff"}, {"ManualSkill", "true"}, {"DamageValue", "30"},
                                            {"MagicDamageValue", "40"}, {"Buff", "勇"}, {"BuffRange", "2"},
                                            {"BuffMaintainRound", "3"}, {"Debuff", "乱"}, {"DebuffRange", "1"},
                                            {"DeBuffMaintainRound", "2"}, {"DropBuff", "true"},
                                            {"DropBuffRange", "3"}, {"DropDebuff", "true"}, {"DropDebuffRange", "1"}}}));
  // Table has already reset the reader, but WeaponSkillConfig was written after that, so a second
  // reset is needed.
  KivaConfigReader::ConfigReader::Reset();
  ManualSkillData d;
  // A leftover value: the failed lookup below must return false and also clear the record to 0.
  d.DamageValue = 5;
  EXPECT_FALSE(Of("axe").TryGetManualSkill(d));
  EXPECT_EQ(d.DamageValue, 0);
  ASSERT_TRUE(Of("staff").ContainManualSkill());
  // The same record is filled again after the failed call. The assertion stops the test here if
  // nothing was found, so the field checks do not run on an empty record.
  ASSERT_TRUE(Of("staff").TryGetManualSkill(d));
  EXPECT_EQ(d.DamageValue, 30);
  EXPECT_EQ(d.MagicDamageValue, 40);
  EXPECT_EQ(d.Buff, "勇");
  EXPECT_EQ(d.BuffRange, 2);
  EXPECT_EQ(d.BuffMaintainRound, 3);
  EXPECT_EQ(d.Debuff, "乱");
  EXPECT_EQ(d.DebuffRange, 1);
  EXPECT_EQ(d.DeBuffMaintainRound, 2);
  EXPECT_TRUE(d.DropBuff);
  EXPECT_EQ(d.DropBuffRange, 3);
  EXPECT_TRUE(d.DropDebuff);
  EXPECT_EQ(d.DropDebuffRange, 1);
}

}  // namespace
