#pragma once
#include <memory>
#include <string>
#include <utility>
#include <iterator>

#include "engine/serial/Saved.h"

// A diplomatic act; its member name is also the qualifier of the "interaction" player event.
enum class InteractType : int {
  Attack = 0,
  Import = 1,
  Outport = 2,
  Giving = 3,
  Alliance = 4,
  Broken = 5,
  Help = 6,
  Release = 7,
  Plunder = 8,
  Alienate = 9,
  FavorBoth = 10,
  Surrender = 11,
  Hold = 12,
};
KIVA_SAVED_ENUM(InteractType)

// The member name ("Import", "Giving", ...): the type's part of a mission line's id, of its
// dialogue file's name and of the "interaction" player event; "" for a number that names none.
inline std::string InteractTypeName(InteractType t) {
  static constexpr const char* kNames[] = {"Attack",  "Import",   "Outport",  "Giving",    "Alliance",
                                           "Broken",  "Help",     "Release",  "Plunder",   "Alienate",
                                           "FavorBoth", "Surrender", "Hold"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "";
}
