#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A buff or debuff on a health record: its id (icon "Art/buffs/" + id) and round count.
class BuffData {
 public:
  KIVA_SAVED(BuffData);
  engine::serial::String BuffId;
  int LastRound = 0;

  BuffData() = default;
  BuffData(std::string buffId, int lastRound) : BuffId(std::move(buffId)), LastRound(lastRound) {}

  template <class V>
  void Members(V& v) {
    v("BuffId", BuffId);
    v("LastRound", LastRound);
  }
};

// Hit points with buff and debuff lists, held by buildings, troops and wagons.
class HealthData {
 public:
  KIVA_SAVED(HealthData);
  int _hp = 0;
  int _maxHp = 0;
  engine::serial::List<std::shared_ptr<BuffData>> _buffs;
  engine::serial::List<std::shared_ptr<BuffData>> _deBuffs;

  HealthData() = default;
  explicit HealthData(int hp) : _hp(hp), _maxHp(hp) {}
  virtual ~HealthData() = default;

  template <class V>
  void Members(V& v) {
    v("_hp", _hp);
    v("_maxHp", _maxHp);
    v("_buffs", _buffs);
    v("_deBuffs", _deBuffs);
  }
};
