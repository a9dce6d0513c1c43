#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// The attacker part of a unit; its value is never read or written.
class AttackerData {
 public:
  KIVA_SAVED(AttackerData);
  int AttackerValue = 0;

  virtual ~AttackerData() = default;

  template <class V>
  void Members(V& v) {
    v("AttackerValue", AttackerValue);
  }
};

// A troop's attacker part.
class SoilderAttackData : public AttackerData {
 public:
  KIVA_SAVED(SoilderAttackData);

  template <class V>
  void Members(V& v) {
    v.template Base<AttackerData>(*this);
  }
};
