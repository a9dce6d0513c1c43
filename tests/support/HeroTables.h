#pragma once
// Small rule tables of heroes, treasures and exp books written by a test: every row names only
// the cells it cares about; the rest take the column's neutral value (0, false, "0" for the
// states, "-" for names), so a row reads as what it shows.
#include <map>
#include <string>
#include <vector>

namespace herotables {

using Cells = std::map<std::string, std::string>;

// Two header lines (the second names the columns the reader uses), then one line per row.
inline std::string Table(const std::vector<std::string>& columns, const Cells& defaults, const std::vector<Cells>& rows) {
  std::string head;
  for (const std::string& c : columns) head += (head.empty() ? "" : "\t") + c;
  std::string text = head + "\n" + head + "\n";
  int id = 1;
  for (const Cells& row : rows) {
    std::string line;
    for (const std::string& c : columns) {
      std::string cell = c == "Id" ? std::to_string(id) : "0";
      if (auto d = defaults.find(c); d != defaults.end()) cell = d->second;
      if (auto r = row.find(c); r != row.end()) cell = r->second;
      line += (line.empty() ? "" : "\t") + cell;
    }
    text += line + "\n";
    ++id;
  }
  return text;
}

// HeroConfig rows (HeroId, HeroName, AttackValue, AttactAccelerate, ...).
inline std::string HeroTable(const std::vector<Cells>& rows) {
  static const std::vector<std::string> columns = {
      "Id", "HeroId", "HeroName", "SkillId", "Star", "AttackValue", "DefenceValue", "SmartValue", "Civil",
      "ProduceValue", "EconomyValue", "GlamourValue", "AttactAccelerate", "DefenceAccelerate", "SmartAccelerate",
      "RemixBuff", "SkillTribeId", "OnlyOne"};
  return Table(columns, {{"HeroName", "-"}, {"OnlyOne", "false"}}, rows);
}

// WeaponConfig rows: treasures and the heroes' own skills ("<HeroId>_skill").
inline std::string WeaponTable(const std::vector<Cells>& rows) {
  static const std::vector<std::string> columns = {
      "Id", "WeaponId", "Name", "Introduce", "EquilLvNeed", "AttackAdd", "DefenceAdd", "SmartAdd", "GlourmorAdd",
      "EconomyAdd", "CivilAdd", "ProducValue", "AttackReduce", "DefenceReduce", "SmartReduce", "GlourmorReduce",
      "EconomyReduce", "CivilReduce", "ProducValueReduce", "TriggerChance", "TriggerTime", "TriggerOurEffectRange",
      "AddDamage", "ReduceDamage", "RecoverHp", "BuffId", "BuffEffectRound", "BuffLastRound", "DropDebuff",
      "DropDebuffRange", "TriggerEnemyEffectRange", "ReduceEnmeyDamage", "ReduceEnmeyDefence", "DebuffId",
      "DebuffEffectRound", "DebuffLastRound", "DropBuff", "DropBuffRange", "ManualSkill"};
  return Table(columns,
               {{"Name", "-"}, {"Introduce", "-"}, {"DropDebuff", "false"}, {"DropBuff", "false"}, {"ManualSkill", "false"}},
               rows);
}

// WeaponSkillConfig rows: the hand-triggered part of a treasure.
inline std::string WeaponSkillTable(const std::vector<Cells>& rows) {
  static const std::vector<std::string> columns = {
      "Id", "WeaponId", "Name", "Introduction", "ManualSkill", "DamageValue", "MagicDamageValue", "Buff", "BuffRange",
      "BuffMaintainRound", "Debuff", "DebuffRange", "DeBuffMaintainRound", "DropBuff", "DropBuffRange", "DropDebuff",
      "DropDebuffRange"};
  return Table(columns,
               {{"Name", "-"}, {"Introduction", "-"}, {"ManualSkill", "false"}, {"DropBuff", "false"}, {"DropDebuff", "false"}},
               rows);
}

// BookConfig rows (GoodsId, BookIntValue).
inline std::string BookTable(const std::vector<Cells>& rows) {
  static const std::vector<std::string> columns = {"Id", "GoodsId", "Type", "BookIntValue", "BookStringValue"};
  return Table(columns, {{"Type", "ExpBook"}}, rows);
}

// HeroExpConfig rows: the experience that leaves each level listed.
inline std::string ExpTable(const std::map<int, int>& thresholds) {
  std::string t = "id\tlv\texp\nId\tLv\texp\n";
  int id = 1;
  for (const auto& [lv, exp] : thresholds) t += std::to_string(id++) + "\t" + std::to_string(lv) + "\t" + std::to_string(exp) + "\n";
  return t;
}

}  // namespace herotables
