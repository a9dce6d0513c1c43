#pragma once
#include <optional>
#include <string>
#include <string_view>

// The kind of a map item, the Type column of MapItemConfig. The member names are also the
// names of the id counters and the sub-ids of the "build" events.
enum class BuildingType : int {
  UnFilish = 0,
  House = 1,
  Field = 2,
  Warehouse = 3,
  Market = 4,
  IronHouse = 5,
  SacrificialPlatform = 6,
  MilitaryBase = 7,
  EnemyEmbassy = 8,
  Pasture = 9,
  Enemy = 10,
  Road = 11,
  tree = 12,
  stone = 13,
  river = 14,
  dimian = 15,
  AssetMono = 16,
  Movement = 17,
  Totem = 18,
  DefenceBuilding = 19,
  AttackerBuilding = 20,
  WeaponHouse = 21,
  BookHouse = 22,
  Wall = 23,
  Side = 99,
};

// The member's name; the decimal number for a value that names no member.
std::string BuildingTypeName(BuildingType type);
// A member name (case-sensitive) or a number; none for anything else.
std::optional<BuildingType> BuildingTypeFromName(std::string_view text);
