/*
 * Computes a hero's seven values by one shared routine. Each public getter passes Value a
 * ValueColumns constant, which names the table columns to read; Value adds the base, the growth by
 * level and the net effect of the rows returned by Worn. Nothing is cached, so a change of level
 * or treasure shows at the next call.
 */
#include "military/hero/HeroValues.h"

#include <cstdint>
#include <vector>

#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"

namespace {

using KivaConfigReader::HeroConfig;
using KivaConfigReader::WeaponConfig;

// One of the seven values: its base and growth in the hero table, and what a treasure adds
// and takes away.
struct ValueColumns {
  // Pointers to members: they select a column and are applied later to whichever row was found.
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
constexpr ValueColumns kGlamour{&HeroConfig::GlamourValue, nullptr, &WeaponConfig::GlourmorAdd,
                                &WeaponConfig::GlourmorReduce};
constexpr ValueColumns kCivil{&HeroConfig::Civil, nullptr, &WeaponConfig::CivilAdd, &WeaponConfig::CivilReduce};
constexpr ValueColumns kProduce{&HeroConfig::ProduceValue, nullptr, &WeaponConfig::ProducValue,
                                &WeaponConfig::ProducValueReduce};
constexpr ValueColumns kEconomy{&HeroConfig::EconomyValue, nullptr, &WeaponConfig::EconomyAdd,
                                &WeaponConfig::EconomyReduce};

// Sums wrap around as 32-bit integers do.
int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }

// Float to int toward zero, with values the conversion cannot hold taken as 0.
int Truncate(float f) {
  // NaN fails both comparisons and so gives 0. The lower bound is exclusive, so exactly
  // -2147483648 gives 0 as well.
  if (!(f > -2147483648.0f && f < 2147483648.0f)) return 0;
  return static_cast<int>(f);
}

// The table rows of what the hero wears: its own skill always, its second and third
// treasures when it carries them.
std::vector<std::shared_ptr<const WeaponConfig>> Worn(const HeroData& hd) {
  std::vector<std::shared_ptr<const WeaponConfig>> rows;
  // The skill row's key is built from the hero's id: "h1" looks up "h1_skill". A hero without such
  // a row simply gets no bonus from it.
  if (auto own = WeaponConfig::Find(hd.HeroId + "_skill")) rows.push_back(own);
  for (const engine::serial::String* slot : {&hd.Weapon2Id, &hd.Weapon3Id}) {
    if (slot->empty()) continue;
    // The slot holds the id of one owned treasure, not a table key. It is resolved through the
    // hero's party first, and the treasure's WeaponId then finds the row.
    auto treasure = EnemyManager::GetOnlyWeapon(hd.LocalParty, *slot);
    if (!treasure) continue;
    if (auto row = WeaponConfig::Find(treasure->WeaponId)) rows.push_back(row);
  }
  return rows;
}

int Value(const HeroData& hd, const ValueColumns& c) {
  if (hd.HeroId == Const::nullHeroID) return 0;
  std::int64_t v = 0;
  if (auto row = HeroConfig::Find(hd.HeroId)) {
    v = (*row).*c.base;
    // Growth is truncated before it is added: 1.5 per level at level 5 is 7.5 and adds 7.
    if (c.growth) v += Truncate((*row).*c.growth * static_cast<float>(hd.Lv));
  }
  // Widening before the subtraction keeps the sum exact until Wrap. With base 50, growth 7, add 10
  // and reduce 3 the result is 64. These rows count even when the hero has no table row.
  for (const auto& w : Worn(hd)) v += static_cast<std::int64_t>((*w).*c.add) - (*w).*c.reduce;
  return Wrap(v);
}

}  // namespace

int HeroValues::AttackValue(const HeroData& hd) { return Value(hd, kAttack); }
int HeroValues::DefenceValue(const HeroData& hd) { return Value(hd, kDefence); }
int HeroValues::SmartValue(const HeroData& hd) { return Value(hd, kSmart); }
int HeroValues::GlamourValue(const HeroData& hd) { return Value(hd, kGlamour); }
int HeroValues::CivilValue(const HeroData& hd) { return Value(hd, kCivil); }
int HeroValues::ProduceValue(const HeroData& hd) { return Value(hd, kProduce); }
int HeroValues::EconomyValue(const HeroData& hd) { return Value(hd, kEconomy); }

std::string HeroValues::HeroName(const HeroData& hd) {
  auto row = HeroConfig::Find(hd.HeroId);
  return row ? row->HeroName : std::string();
}
