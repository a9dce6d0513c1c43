#pragma once
#include <optional>
#include <string>
#include <string_view>

// The troop type of a barracks slot and a troop. The member name is the troop's template id
// and the colour id of its type.
enum class HeroType : int {
  infantry = 0,
  mauler = 1,
  cavalryman = 2,
  assassin = 3,
  bowman = 4,
  crossbowman = 5,
  artillery = 6,
  master = 7,
  Null = 99,
};

// The member's name; the decimal number for a value that names no member.
std::string HeroTypeName(HeroType type);
// A member name (case-sensitive) or a number; none for anything else.
std::optional<HeroType> HeroTypeFromName(std::string_view text);
