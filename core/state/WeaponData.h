#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

struct ManualSkillData;
struct SkillData;
namespace KivaConfigReader {
class WeaponConfig;
class WeaponSkillConfig;
}  // namespace KivaConfigReader

// A treasure of a tribe (shown to the player as a skill), worn by at most one hero. A hero's
// own skill is a treasure of the same kind, built from its row on demand and never kept.
class WeaponData {
 public:
  KIVA_SAVED(WeaponData);
  engine::serial::String WeaponId;
  engine::serial::String OnlyId;
  engine::serial::String _equipHeroOnlyId;
  int Lv = 0;

  WeaponData() = default;
  // A new treasure of a row: free, level 1, OnlyId = WeaponId + the next serial of that
  // treasure (the game's counter "weapon" + WeaponId moves on).
  explicit WeaponData(const KivaConfigReader::WeaponConfig& cfg);
  // A treasure of a row that draws no serial (OnlyId = WeaponId): a hero's own skill and the
  // shop's look at a hero, which are read again and again and must not move a saved counter.
  static std::shared_ptr<WeaponData> WithoutSerial(const KivaConfigReader::WeaponConfig& cfg);

  // The treasure-table row of WeaponId; none when the table lacks it. Every read below gives
  // "" or 0 for a treasure without a row.
  std::shared_ptr<const KivaConfigReader::WeaponConfig> Config() const;
  std::string Name() const;

  const engine::serial::String& EquipHeroOnlyId() const { return _equipHeroOnlyId; }
  void EquipHeroOnlyId(std::string heroOnlyId) { _equipHeroOnlyId = std::move(heroOnlyId); }
  // Free to equip: no hero wears it.
  bool IsAvaluable() const { return _equipHeroOnlyId.empty(); }
  void Equip(const std::string& heroOnlyId) { _equipHeroOnlyId = heroOnlyId; }
  void Drop() { _equipHeroOnlyId = ""; }

  // What the treasure adds to and takes from its wearer's values.
  int AttackValueAddition() const;
  int DefenceValueAddition() const;
  int SmartValueAddition() const;
  int EconomyValueAddition() const;
  int CivilValueAddition() const;
  int ProduceValueAddition() const;
  int GlamourValueAddition() const;
  int AttackValueReduce() const;
  int DefenceValueReduce() const;
  int SmartValueReduce() const;
  int EconomyValueReduce() const;
  int CivilValueReduce() const;
  int ProduceValueReduce() const;
  int GlamourValueReduce() const;
  // The moment it fires (0 never, 1 round start, 2 attacking, 3 being attacked) and its chance
  // in percent.
  int TriggerTime() const;
  int TriggerChance() const;

  // Fires at its own moment with its chance: r uniform in 0..100, fired when r <= chance. On a
  // hit triggerData is the fired effect; otherwise it is an empty record. log tells why.
  bool TryCallTrigger(int triggerTime, SkillData& triggerData, std::string& log) const;

  // The description: the row's introduction, the additions line and the combat effect lines.
  std::string Introduction() const;
  std::string PrepertyAdditionString() const;
  std::string BattleFunctinString() const;

  // Hand-triggered skills: kept as data only.
  bool ContainManualSkill() const;
  std::shared_ptr<const KivaConfigReader::WeaponSkillConfig> SkillConfig() const;
  bool TryGetManualSkill(ManualSkillData& data) const;

  template <class V>
  void Members(V& v) {
    v("WeaponId", WeaponId);
    v("OnlyId", OnlyId);
    v("_equipHeroOnlyId", _equipHeroOnlyId);
    v("Lv", Lv);
  }
};
