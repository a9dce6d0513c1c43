#include "core/state/HeroData.h"

#include <initializer_list>
#include <vector>

#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroExpConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/services/IntMath.h"
#include "core/state/StateHooks.h"
#include "core/state/WeaponData.h"

using KivaConfigReader::HeroConfig;
using KivaConfigReader::WeaponConfig;

namespace {

// One of the seven values: its base and growth in the hero table, and what a treasure adds
// and takes away.
struct ValueColumns {
  int HeroConfig::*base;
  float HeroConfig::*growth;  // null: no growth by level
  int WeaponConfig::*add;
  int WeaponConfig::*reduce;
};

constexpr ValueColumns kAttack{&HeroConfig::AttackValue, &HeroConfig::AttactAccelerate, &WeaponConfig::AttackAdd,
                               &WeaponConfig::AttackReduce};
constexpr ValueColumns kDefence{&HeroConfig::DefenceValue, &HeroConfig::DefenceAccelerate, &WeaponConfig::DefenceAdd,
                                &WeaponConfig::DefenceReduce};
constexpr ValueColumns kSmart{&HeroConfig::SmartValue, &HeroConfig::SmartAccelerate, &WeaponConfig::SmartAdd,
                              &WeaponConfig::SmartReduce};
constexpr ValueColumns kEconomy{&HeroConfig::EconomyValue, nullptr, &WeaponConfig::EconomyAdd,
                                &WeaponConfig::EconomyReduce};
constexpr ValueColumns kCivil{&HeroConfig::Civil, nullptr, &WeaponConfig::CivilAdd, &WeaponConfig::CivilReduce};
constexpr ValueColumns kProduce{&HeroConfig::ProduceValue, nullptr, &WeaponConfig::ProducValue,
                                &WeaponConfig::ProducValueReduce};
constexpr ValueColumns kGlamour{&HeroConfig::GlamourValue, nullptr, &WeaponConfig::GlourmorAdd,
                                &WeaponConfig::GlourmorReduce};

// The base term of a value. A growing value is trunc(growth x level + base), worked out in
// single precision: a growth of "N" (not a number) leaves the whole term 0, and a term beyond
// the int range stops at its ends.
int BaseTerm(const HeroConfig& row, int lv, const ValueColumns& c) {
  const int base = row.*c.base;
  if (!c.growth) return base;
  const float term = row.*c.growth * static_cast<float>(lv) + static_cast<float>(base);
  return intmath::TruncToInt(term);
}

// The treasure rows the hero wears: its own skill, then the treasures of slots 2 and 3. A slot
// whose treasure the tribe lacks, or a row the table lacks, adds nothing.
std::vector<std::shared_ptr<const WeaponConfig>> WornRows(const HeroData& hd) {
  std::vector<std::shared_ptr<const WeaponConfig>> rows;
  if (auto own = WeaponConfig::Find(hd.Weapon1Id())) rows.push_back(std::move(own));
  for (const engine::serial::String* slot : {&hd.Weapon2Id, &hd.Weapon3Id}) {
    if (slot->empty()) continue;
    auto treasure = EnemyManager::GetOnlyWeapon(hd.LocalParty, *slot);
    if (!treasure) continue;
    if (auto row = WeaponConfig::Find(treasure->WeaponId)) rows.push_back(std::move(row));
  }
  return rows;
}

// Base and additions summed as 32-bit ints (wrapping, never clamped: a value may be negative).
int Value(const HeroData& hd, const ValueColumns& c) {
  if (hd.HeroId == Const::nullHeroID) return 0;
  int v = 0;
  if (auto row = hd.Config()) v = BaseTerm(*row, hd.Lv, c);
  for (const auto& w : WornRows(hd)) v = intmath::WrapAdd(v, intmath::WrapSub((*w).*c.add, (*w).*c.reduce));
  return v;
}

// A column of the hero's table row; "", 0 or false without a row.
template <class T>
T RowColumn(const HeroData& hd, T HeroConfig::*column) {
  auto row = hd.Config();
  return row ? (*row).*column : T{};
}

// The treasure of the hero's tribe named by a slot; false for an empty slot.
bool SlotTreasure(const HeroData& hd, const engine::serial::String& slot, std::shared_ptr<WeaponData>& d) {
  d = nullptr;
  if (slot.empty()) return false;
  d = EnemyManager::GetOnlyWeapon(hd.LocalParty, slot);
  return true;
}

}  // namespace

HeroData::HeroData(const KivaConfigReader::HeroConfig& c, std::string oId)
    : OnlyId(std::move(oId)), LocalParty(""), HeroId(c.HeroId), Lv(1) {}

// ---- Table values.

std::shared_ptr<const HeroConfig> HeroData::Config() const { return HeroConfig::Find(HeroId); }

std::string HeroData::HeroName() const { return RowColumn(*this, &HeroConfig::HeroName); }
int HeroData::Star() const { return RowColumn(*this, &HeroConfig::Star); }
bool HeroData::OnlyOneExist() const { return RowColumn(*this, &HeroConfig::OnlyOne); }
int HeroData::OriginAttack() const { return RowColumn(*this, &HeroConfig::AttackValue); }
int HeroData::OriginDefence() const { return RowColumn(*this, &HeroConfig::DefenceValue); }
int HeroData::OriginSmart() const { return RowColumn(*this, &HeroConfig::SmartValue); }
float HeroData::AttactAccelerate() const { return RowColumn(*this, &HeroConfig::AttactAccelerate); }
float HeroData::DefenceAccelerate() const { return RowColumn(*this, &HeroConfig::DefenceAccelerate); }
float HeroData::SmartAccelerate() const { return RowColumn(*this, &HeroConfig::SmartAccelerate); }

// ---- The seven values.

int HeroData::AttackValue() const { return Value(*this, kAttack); }
int HeroData::DefenceValue() const { return Value(*this, kDefence); }
int HeroData::SmartValue() const { return Value(*this, kSmart); }
int HeroData::EconomyValue() const { return Value(*this, kEconomy); }
int HeroData::CivilValue() const { return Value(*this, kCivil); }
int HeroData::ProduceValue() const { return Value(*this, kProduce); }
int HeroData::GlamourValue() const { return Value(*this, kGlamour); }

// ---- Treasure slots.

std::shared_ptr<WeaponData> HeroData::SelfWeapon() const {
  auto row = WeaponConfig::Find(Weapon1Id());
  return row ? WeaponData::WithoutSerial(*row) : nullptr;
}

bool HeroData::ContainWeapon2(std::shared_ptr<WeaponData>& d) const { return SlotTreasure(*this, Weapon2Id, d); }
bool HeroData::ContainWeapon3(std::shared_ptr<WeaponData>& d) const { return SlotTreasure(*this, Weapon3Id, d); }

void HeroData::EquipWeapon(const std::string& weaponOnlyId, int weaponPos) {
  if (weaponPos == 3) {
    Weapon3Id = weaponOnlyId;
  } else if (weaponPos == 2) {
    Weapon2Id = weaponOnlyId;
  }
  StateHooks::addPlayerEvent("equipweapon", 1, "0");
  if (auto treasure = EnemyManager::GetOnlyWeapon(LocalParty, weaponOnlyId)) treasure->Equip(OnlyId);
}

void HeroData::DropWeapon(int weaponPos) {
  engine::serial::String* slot = weaponPos == 3 ? &Weapon3Id : weaponPos == 2 ? &Weapon2Id : nullptr;
  if (!slot) return;
  if (auto treasure = EnemyManager::GetOnlyWeapon(LocalParty, *slot)) treasure->Drop();
  *slot = "";
}

// ---- Experience.

int HeroData::NextUpExp(int lv) {
  auto row = KivaConfigReader::HeroExpConfig::Find(lv);
  return row ? row->exp : 777777;
}

void HeroData::AddExp(int num, const std::function<void(int newLv)>& onLevel) {
  // Experience only grows: a negative amount changes nothing, even where the total would stay
  // positive.
  if (Lv >= 100 || num < 0) return;
  // Worked out in 64 bits: a saved Exp near the int limit plus a large gain must not wrap
  // around into a loss.
  long long total = static_cast<long long>(Exp) + num;
  if (total <= 0) return;
  const int before = Lv;
  int lv = Lv;
  for (;;) {
    const long long rest = total - NextUpExp(lv);
    if (rest < 1) {
      Exp = static_cast<int>(total);
      Lv = lv;
      break;
    }
    if (lv < 100) {
      ++lv;
      total = rest;
      continue;
    }
    Lv = 100;
    Exp = NextUpExp(100);
    break;
  }
  if (!onLevel) return;
  for (int reached = before + 1; reached <= Lv; ++reached) onLevel(reached);
}
