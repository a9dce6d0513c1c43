#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

class WeaponData;
namespace KivaConfigReader {
class HeroConfig;
}

// A hero of any tribe, referenced everywhere by OnlyId; "nullHero" stands for no hero.
class HeroData {
 public:
  KIVA_SAVED(HeroData);
  engine::serial::String OnlyId;
  engine::serial::String LocalParty;
  engine::serial::String HeroId;
  int Exp = 0;
  int Lv = 0;
  int ExpStar = 0;
  int LocalMid = 0;
  bool IsOutside = false;
  int mood = 0;
  engine::serial::String Weapon2Id;
  engine::serial::String Weapon3Id;
  engine::serial::String specialMatchIndex;

  HeroData() = default;
  // A new hero of a table row: level 1, owned by no tribe yet.
  HeroData(const KivaConfigReader::HeroConfig& c, std::string oId);

  // ---- The hero-table row, looked up afresh on every read. A hero without a row has the
  // name "" and zeros.
  std::shared_ptr<const KivaConfigReader::HeroConfig> Config() const;
  std::string HeroName() const;
  int Star() const;
  bool OnlyOneExist() const;
  int OriginAttack() const;
  int OriginDefence() const;
  int OriginSmart() const;
  float AttactAccelerate() const;
  float DefenceAccelerate() const;
  float SmartAccelerate() const;

  // ---- The seven values, never stored: the table's base (attack, defence and smart grow with
  // the level) plus what each worn treasure adds and takes away. The null hero is worth 0.
  int AttackValue() const;
  int DefenceValue() const;
  int SmartValue() const;
  int EconomyValue() const;
  int CivilValue() const;
  int ProduceValue() const;
  int GlamourValue() const;

  // ---- Treasure slots. Slot 1 is the hero's own skill, slots 2 and 3 hold treasures of the
  // hero's tribe by OnlyId.
  std::string Weapon1Id() const { return std::string(HeroId) + "_skill"; }
  // The own skill as a treasure; it draws no serial (its OnlyId is its WeaponId), so reading it
  // changes nothing in the game. None when the treasure table has no row for it.
  std::shared_ptr<WeaponData> SelfWeapon() const;
  std::shared_ptr<WeaponData> GetSelfWeapon() const { return SelfWeapon(); }
  // False (d none) for an empty slot; otherwise true, with d the tribe's treasure of that id,
  // none when the tribe lacks it.
  bool ContainWeapon2(std::shared_ptr<WeaponData>& d) const;
  bool TryGetWeapon2(std::shared_ptr<WeaponData>& d) const { return ContainWeapon2(d); }
  bool ContainWeapon3(std::shared_ptr<WeaponData>& d) const;
  bool TryGetWeapon3(std::shared_ptr<WeaponData>& d) const { return ContainWeapon3(d); }
  // Puts the treasure into slot 2 or 3 (any other position fills no slot); whatever the
  // position, the treasure is marked as worn by this hero and the tutorial counts the act.
  void EquipWeapon(const std::string& weaponOnlyId, int weaponPos);
  // Frees the treasure of slot 2 or 3 and empties the slot; other positions do nothing.
  void DropWeapon(int weaponPos);

  // Serves no building or unit: LocalMid is 0 or -1.
  bool IsFree() const { return LocalMid == 0 || LocalMid == -1; }
  // Frees the hero (LocalMid 0).
  void Release() { LocalMid = 0; }

  // Experience: a level is gained only when the total strictly exceeds the level's threshold
  // (HeroExpConfig, 777777 for a level the table lacks); the excess carries over, several
  // levels at once; at level 100 the bar stays full and the rest is lost. A negative amount,
  // or a total of 0 or less, changes nothing.
  void AddExp(int num) { AddExp(num, nullptr); }
  // The same rule; onLevel hears every level reached, in order, after the hero is updated.
  void AddExp(int num, const std::function<void(int newLv)>& onLevel);
  // The experience needed to leave level lv.
  static int NextUpExp(int lv);

  template <class V>
  void Members(V& v) {
    v("OnlyId", OnlyId);
    v("LocalParty", LocalParty);
    v("HeroId", HeroId);
    v("Exp", Exp);
    v("Lv", Lv);
    v("ExpStar", ExpStar);
    v("LocalMid", LocalMid);
    v("IsOutside", IsOutside);
    v("mood", mood);
    v("Weapon2Id", Weapon2Id);
    v("Weapon3Id", Weapon3Id);
    v("specialMatchIndex", specialMatchIndex);
  }
};
