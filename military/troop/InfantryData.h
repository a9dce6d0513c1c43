#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/troop/SoilderItemData.h"
#include "engine/serial/Saved.h"

// A troop class no code creates or reads, kept with its shape.
class InfantryData : public SoilderItemData {
 public:
  KIVA_SAVED(InfantryData);

  InfantryData() = default;

  template <class V>
  void Members(V& v) {
    v.template Base<SoilderItemData>(*this);
  }
};

// A troop class no code creates or reads, kept with its shape.
class CavalrymanData : public SoilderItemData {
 public:
  KIVA_SAVED(CavalrymanData);

  CavalrymanData() = default;

  template <class V>
  void Members(V& v) {
    v.template Base<SoilderItemData>(*this);
  }
};
