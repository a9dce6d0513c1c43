/*
 * Answers what a treasure adds, says and does in battle by looking up its configuration row by
 * WeaponId, so the record itself holds none of those figures. The stat getters read single
 * columns, and the text methods assemble the description. TryCallTrigger decides whether the
 * battle effect fires and then copies the row into a SkillData. Manual skills take a flag from the
 * treasure's row and their values from a second table. A missing row gives zeros, empty text or
 * false.
 */
#include "core/state/WeaponData.h"

#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/WeaponConfig.h"
#include "core/rules/WeaponSkillConfig.h"
#include "core/services/Util.h"
#include "core/state/ManualSkillData.h"
#include "core/state/SkillData.h"
#include "engine/Random.h"

using KivaConfigReader::WeaponConfig;
using KivaConfigReader::WeaponSkillConfig;

namespace {

// A column of the treasure's row; 0 without a row.
int Column(const WeaponData& w, int WeaponConfig::*column) {
  // The row is looked up on each call and the member pointer picks the column. A result of 0
  // therefore means either a zero in the row or no row at all.
  auto row = w.Config();
  return row ? (*row).*column : 0;
}

// What the own-side effects reach (shown only; in play they touch the firing troop alone).
std::string OwnRangeLabel(int range) {
  // A code outside 1 to 3 gives an empty label, and the heading built from it then has nothing
  // after its arrow.
  switch (range) {
    case 1:
      return "自己";
    case 2:
      return "自己及我方附近4格子";
    case 3:
      return "自己及我方附近9格子";
  }
  return "";
}

// What the enemy-side effects reach (shown only; in play they touch the troop fought alone).
std::string EnemyRangeLabel(int range) {
  switch (range) {
    case 1:
      return "目标敌人";
    case 2:
      return "目标敌人及目标附近4格子敌军";
    case 3:
      return "目标敌人及目标附近9格子敌军";
  }
  return "";
}

// The trailing space belongs to the label, since the caller appends the line break directly after
// it.
std::string MomentLabel(int triggerTime) {
  switch (triggerTime) {
    case 1:
      return "回合开始时 ";
    case 2:
      return "发起攻击时 ";
    case 3:
      return "受到攻击时 ";
  }
  return "";
}

std::string Num(int v) { return std::to_string(v); }

}  // namespace

// OnlyId is the row's id with a number from DataConstructor appended: id "w" and number 3 give
// "w3". Each construction from a row requests such a number.
WeaponData::WeaponData(const WeaponConfig& cfg)
    : WeaponId(cfg.WeaponId), OnlyId(cfg.WeaponId + std::to_string(DataConstructor::GetNewWeaponID(cfg.WeaponId))),
      _equipHeroOnlyId(""), Lv(1) {}

// Goes through the default constructor so that no number is requested. OnlyId then equals
// WeaponId, so two records made this way from one row cannot be told apart by it.
std::shared_ptr<WeaponData> WeaponData::WithoutSerial(const WeaponConfig& cfg) {
  auto w = std::make_shared<WeaponData>();
  w->WeaponId = cfg.WeaponId;
  w->OnlyId = cfg.WeaponId;
  w->_equipHeroOnlyId = "";
  w->Lv = 1;
  return w;
}

std::shared_ptr<const WeaponConfig> WeaponData::Config() const { return WeaponConfig::Find(WeaponId); }

std::string WeaponData::Name() const {
  auto row = Config();
  return row ? row->Name : std::string();
}

int WeaponData::AttackValueAddition() const { return Column(*this, &WeaponConfig::AttackAdd); }
int WeaponData::DefenceValueAddition() const { return Column(*this, &WeaponConfig::DefenceAdd); }
int WeaponData::SmartValueAddition() const { return Column(*this, &WeaponConfig::SmartAdd); }
int WeaponData::EconomyValueAddition() const { return Column(*this, &WeaponConfig::EconomyAdd); }
int WeaponData::CivilValueAddition() const { return Column(*this, &WeaponConfig::CivilAdd); }
int WeaponData::ProduceValueAddition() const { return Column(*this, &WeaponConfig::ProducValue); }
int WeaponData::GlamourValueAddition() const { return Column(*this, &WeaponConfig::GlourmorAdd); }
// Reductions are handed out as their own values; the additions above do not have them subtracted.
int WeaponData::AttackValueReduce() const { return Column(*this, &WeaponConfig::AttackReduce); }
int WeaponData::DefenceValueReduce() const { return Column(*this, &WeaponConfig::DefenceReduce); }
int WeaponData::SmartValueReduce() const { return Column(*this, &WeaponConfig::SmartReduce); }
int WeaponData::EconomyValueReduce() const { return Column(*this, &WeaponConfig::EconomyReduce); }
int WeaponData::CivilValueReduce() const { return Column(*this, &WeaponConfig::CivilReduce); }
int WeaponData::ProduceValueReduce() const { return Column(*this, &WeaponConfig::ProducValueReduce); }
int WeaponData::GlamourValueReduce() const { return Column(*this, &WeaponConfig::GlourmorReduce); }
int WeaponData::TriggerTime() const { return Column(*this, &WeaponConfig::TriggerTime); }
int WeaponData::TriggerChance() const { return Column(*this, &WeaponConfig::TriggerChance); }

// Both outputs are overwritten on every path: log is replaced rather than extended, and
// triggerData is reset, so a false return leaves no effect from an earlier call in it.
bool WeaponData::TryCallTrigger(int triggerTime, SkillData& triggerData, std::string& log) const {
  log = Util::Fill("存在宝物{0}！(概率:{1}) ", {Name(), Num(TriggerChance())});
  triggerData = SkillData();
  const int moment = TriggerTime();
  // Moment 0 means the treasure has no triggered effect, so it is refused even when the caller
  // passes 0. A treasure without a row also ends here.
  if (moment == 0 || moment != triggerTime) {
    log += "未到触发时机:" + Num(moment) + "\n";
    return false;
  }
  // Drawn only once the moment matches, so asking at another moment uses up no random number.
  const int r = engine::Random::Range(0, 101);
  // Equality counts as a hit: with a chance of 30, a roll of 30 fires and 31 does not.
  if (r <= TriggerChance()) {
    log += "宝物触发!\n";
    triggerData = SkillData(*this);
    return true;
  }
  log += "触发没有命中\n";
  return false;
}

std::string WeaponData::Introduction() const {
  auto row = Config();
  const std::string introduce = row ? row->Introduce : std::string();
  // Both line breaks are kept even when a part is empty, so a treasure without a row yields just
  // two breaks.
  return introduce + "\n" + PrepertyAdditionString() + "\n" + BattleFunctinString();
}

std::string WeaponData::PrepertyAdditionString() const {
  auto row = Config();
  if (!row) return "";
  const std::pair<int, const char*> lines[] = {
      {row->AttackAdd, "攻击+{0},"},  {row->DefenceAdd, "防御+{0},"}, {row->SmartAdd, "智慧+{0},"},
      {row->EconomyAdd, "经济+{0},"}, {row->CivilAdd, "土木+{0},"},   {row->ProducValue, "生产+{0},"},
      {row->GlourmorAdd, "魅力+{0},"},
  };
  std::string s;
  // Zero columns are skipped and each format brings its own comma: attack 5 and smart 2 alone give
  // "攻击+5,智慧+2,". Reductions do not appear in this text.
  for (const auto& [value, format] : lines)
    if (value > 0) s += Util::Fill(format, {Num(value)});
  return s;
}

std::string WeaponData::BattleFunctinString() const {
  auto row = Config();
  if (!row || row->TriggerTime == 0) return "";
  std::string s = "技能:当" + MomentLabel(row->TriggerTime) + "\n";
  // Range 0 hides the whole own-side block, even if its columns hold values. The enemy side
  // follows the same rule below.
  if (row->TriggerOurEffectRange != 0) {
    s += "【↓" + OwnRangeLabel(row->TriggerOurEffectRange) + "】\n";
    if (row->AddDamage > 0) s += Util::Fill("·本次攻击增加伤害{0}点系数\n", {Num(row->AddDamage)});
    if (row->ReduceDamage > 0) s += Util::Fill("·下次受到伤害时增加防御{0}点系数\n", {Num(row->ReduceDamage)});
    if (row->RecoverHp > 0) s += Util::Fill("·恢复兵力{0}点系数\n", {Num(row->RecoverHp)});
    // The id is text, and "0" stands for no buff, hence the string comparison.
    if (row->BuffId != "0") s += Util::Fill("·进入{0}状态，持续{1}回合\n", {row->BuffId, Num(row->BuffEffectRound)});
    if (row->DropDebuff) s += "·去除所有负面状态(" + OwnRangeLabel(row->DropDebuffRange) + ")\n";
  }
  if (row->TriggerEnemyEffectRange != 0) {
    s += "【↓" + EnemyRangeLabel(row->TriggerEnemyEffectRange) + "】\n";
    if (row->ReduceEnmeyDamage > 0) s += Util::Fill("·下次攻击增加减弱{0}点系数\n", {Num(row->ReduceEnmeyDamage)});
    if (row->ReduceEnmeyDefence > 0) s += Util::Fill("·下次受到伤害时减少防御{0}点系数\n", {Num(row->ReduceEnmeyDefence)});
    if (row->DropBuff) s += "·去除所有积极状态(" + EnemyRangeLabel(row->DropBuffRange) + ")\n";
    if (row->DebuffId != "0")
      s += Util::Fill("·进入{0}状态，持续{1}回合\n", {row->DebuffId, Num(row->DebuffEffectRound)});
  }
  return s;
}

bool WeaponData::ContainManualSkill() const {
  auto row = Config();
  return row && row->ManualSkill;
}

std::shared_ptr<const WeaponSkillConfig> WeaponData::SkillConfig() const { return WeaponSkillConfig::Find(WeaponId); }

// Needs both the ManualSkill flag and a row in the skill table. The data is reset first, so a
// false return leaves defaults.
bool WeaponData::TryGetManualSkill(ManualSkillData& data) const {
  data = ManualSkillData();
  if (!ContainManualSkill()) return false;
  auto row = SkillConfig();
  if (!row) return false;
  data.DamageValue = row->DamageValue;
  data.MagicDamageValue = row->MagicDamageValue;
  data.Buff = row->Buff;
  data.BuffRange = row->BuffRange;
  data.BuffMaintainRound = row->BuffMaintainRound;
  data.Debuff = row->Debuff;
  data.DebuffRange = row->DebuffRange;
  data.DeBuffMaintainRound = row->DeBuffMaintainRound;
  data.DropBuff = row->DropBuff;
  data.DropBuffRange = row->DropBuffRange;
  data.DropDebuff = row->DropDebuff;
  data.DropDebuffRange = row->DropDebuffRange;
  return true;
}

// The picture path and origin are set before the row is looked up, so they exist without one.
// OnlyId "w3" with trigger time 2 gives the origin "w32"; without a row the time reads 0 and it is
// "w30".
SkillData::SkillData(const WeaponData& w)
    : picPath(std::string(Const::skillTexture) + std::string(w.WeaponId)),
      SkillOrigineId(std::string(w.OnlyId) + std::to_string(w.TriggerTime())) {
  auto row = w.Config();
  if (!row) return;
  SkillName = row->Name;
  TriggerTime = row->TriggerTime;
  TriggerOurEffectRange = row->TriggerOurEffectRange;
  AddDamage = row->AddDamage;
  ReduceDamage = row->ReduceDamage;
  RecoverHp = row->RecoverHp;
  BuffId = row->BuffId;
  BuffEffectRound = row->BuffEffectRound;
  // The row's separate range for dropping debuffs is not carried over, as SkillData has no field
  // for it; the same goes for DropBuff.
  DropDebuff = row->DropDebuff;
  TriggerEnemyEffectRange = row->TriggerEnemyEffectRange;
  ReduceEnmeyDamage = row->ReduceEnmeyDamage;
  ReduceEnmeyDefence = row->ReduceEnmeyDefence;
  DebuffId = row->DebuffId;
  DebuffEffectRound = row->DebuffEffectRound;
  DropBuff = row->DropBuff;
  ManualSkill = row->ManualSkill;
}
