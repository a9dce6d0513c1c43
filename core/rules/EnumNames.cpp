/*
 * Converts three enums to and from the text used in tables and logs. Each enum has one array of
 * value and name pairs, and two templates search it in either direction: NameOf by value, ValueOf
 * by name. The public functions at the end only bind an enum to its array. Numbers pass both ways
 * even when no member has them, so HeroType 8 becomes "8" and "8" reads back as the same value.
 */
#include <charconv>
#include <utility>

#include "core/rules/BookTypeEnum.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"

namespace {

// The array is taken by reference so that N is deduced from it and the loop covers new entries
// without a separate count. The search compares values, not positions, which allows gaps such as
// the jump from 7 to 99 in HeroType.
template <class E, size_t N>
std::string NameOf(E value, const std::pair<E, const char*> (&names)[N]) {
  for (const auto& [member, name] : names) {
    if (member == value) return name;
  }
  // No entry matched, so the number itself becomes the text, which ValueOf can read back.
  return std::to_string(static_cast<int>(value));
}

// A member name exactly as declared, or any decimal number; a number that names no member is
// kept as it is, so tables may carry kinds that no code knows yet.
template <class E, size_t N>
std::optional<E> ValueOf(std::string_view text, const std::pair<E, const char*> (&names)[N]) {
  // Names are tried first and must match in full, including case: "House" is found, while "house"
  // falls through to the number parsing and ends as nullopt.
  for (const auto& [member, name] : names) {
    if (text == name) return member;
  }
  std::string_view digits = text;
  // std::from_chars accepts a leading minus but no plus, so one plus is stripped here: "+5" gives
  // 5. Without the inner check "+-5" would be read as -5.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  int number = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Rejects text without a number, values that overflow int, and leftovers after the digits: "12a"
  // stops at the "a", so end falls short. Spaces are not skipped either, so " 5" fails.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<E>(number);
}

const std::pair<BuildingType, const char*> kBuildingTypeNames[] = {
    {BuildingType::UnFilish, "UnFilish"},
    {BuildingType::House, "House"},
    {BuildingType::Field, "Field"},
    {BuildingType::Warehouse, "Warehouse"},
    {BuildingType::Market, "Market"},
    {BuildingType::IronHouse, "IronHouse"},
    {BuildingType::SacrificialPlatform, "SacrificialPlatform"},
    {BuildingType::MilitaryBase, "MilitaryBase"},
    {BuildingType::EnemyEmbassy, "EnemyEmbassy"},
    {BuildingType::Pasture, "Pasture"},
    {BuildingType::Enemy, "Enemy"},
    {BuildingType::Road, "Road"},
    {BuildingType::tree, "tree"},
    {BuildingType::stone, "stone"},
    {BuildingType::river, "river"},
    {BuildingType::dimian, "dimian"},
    {BuildingType::AssetMono, "AssetMono"},
    {BuildingType::Movement, "Movement"},
    {BuildingType::Totem, "Totem"},
    {BuildingType::DefenceBuilding, "DefenceBuilding"},
    {BuildingType::AttackerBuilding, "AttackerBuilding"},
    {BuildingType::WeaponHouse, "WeaponHouse"},
    {BuildingType::BookHouse, "BookHouse"},
    {BuildingType::Wall, "Wall"},
    {BuildingType::Side, "Side"},
};

// These strings are what HeroTypeName returns and HeroTypeFromName accepts, so changing one
// changes which table text is understood. A member left out here would be written as its number.
const std::pair<HeroType, const char*> kHeroTypeNames[] = {
    {HeroType::infantry, "infantry"},
    {HeroType::mauler, "mauler"},
    {HeroType::cavalryman, "cavalryman"},
    {HeroType::assassin, "assassin"},
    {HeroType::bowman, "bowman"},
    {HeroType::crossbowman, "crossbowman"},
    {HeroType::artillery, "artillery"},
    {HeroType::master, "master"},
    {HeroType::Null, "Null"},
};

const std::pair<BookTypeEnum, const char*> kBookTypeNames[] = {
    {BookTypeEnum::ExpBook, "ExpBook"},
};

}  // namespace

std::string BuildingTypeName(BuildingType type) { return NameOf(type, kBuildingTypeNames); }
std::optional<BuildingType> BuildingTypeFromName(std::string_view text) {
  return ValueOf(text, kBuildingTypeNames);
}

std::string HeroTypeName(HeroType type) { return NameOf(type, kHeroTypeNames); }
std::optional<HeroType> HeroTypeFromName(std::string_view text) {
  return ValueOf(text, kHeroTypeNames);
}

std::string BookTypeEnumName(BookTypeEnum type) { return NameOf(type, kBookTypeNames); }
std::optional<BookTypeEnum> BookTypeEnumFromName(std::string_view text) {
  return ValueOf(text, kBookTypeNames);
}
