/*
 * Adds the driver's id and the food counter to the common health record, so the wagon's bar can
 * draw both from the one object it receives.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/HealthData.h"
#include "engine/serial/Saved.h"

// A wagon's health: hit points, driver and rounds of food left.
class TransproterHealthData : public HealthData {
 public:
  KIVA_SAVED(TransproterHealthData);
  engine::serial::String HeroOnlyId;
  // Can fall below zero; TransporterData::PassOneRound destroys the wagon at -4.
  int lastRound = 0;

  TransproterHealthData() = default;
  TransproterHealthData(int hp, std::string heroOnlyId, int _lastRound) : HealthData(hp), HeroOnlyId(std::move(heroOnlyId)), lastRound(_lastRound) {}

  template <class V>
  void Members(V& v) {
    v("HeroOnlyId", HeroOnlyId);
    v("lastRound", lastRound);
    v.template Base<HealthData>(*this);
  }
};
