#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/HealthData.h"
#include "engine/serial/Saved.h"

// A troop's health: its soldier count as hit points, its hero and the rounds of food left.
class SoilderHealthData : public HealthData {
 public:
  KIVA_SAVED(SoilderHealthData);
  engine::serial::String HeroOnlyId;
  int lastRound = 0;

  SoilderHealthData() = default;
  SoilderHealthData(int hp, std::string heroOnlyId, int _lastRound) : HealthData(hp), HeroOnlyId(std::move(heroOnlyId)), lastRound(_lastRound) {}

  template <class V>
  void Members(V& v) {
    v("HeroOnlyId", HeroOnlyId);
    v("lastRound", lastRound);
    v.template Base<HealthData>(*this);
  }
};
