#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A treasure of a tribe.
class WeaponData {
 public:
  KIVA_SAVED(WeaponData);
  engine::serial::String WeaponId;
  engine::serial::String OnlyId;
  engine::serial::String _equipHeroOnlyId;
  int Lv = 0;

  template <class V>
  void Members(V& v) {
    v("WeaponId", WeaponId);
    v("OnlyId", OnlyId);
    v("_equipHeroOnlyId", _equipHeroOnlyId);
    v("Lv", Lv);
  }
};
