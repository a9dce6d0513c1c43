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

  int Hp() const { return _hp; }
  void Hp(int v) { _hp = v; }
  int MaxHp() const { return _maxHp; }
  void MaxHp(int v) { _maxHp = v; }
  engine::serial::List<std::shared_ptr<BuffData>>& Buffs() { return _buffs.EnsureCreated(); }
  engine::serial::List<std::shared_ptr<BuffData>>& DeBuffs() { return _deBuffs.EnsureCreated(); }
  bool IsDead() const { return _hp <= 0; }
  // Heals by v, up to the maximum.
  void Cure(int v) { _hp = _hp + v < _maxHp ? _hp + v : _maxHp; }
  // Takes h hit points, down to 0.
  void Damage(int h) { _hp = _hp - h > 0 ? _hp - h : 0; }
  void AddBuff(std::shared_ptr<BuffData> b) { Buffs().Add(std::move(b)); }
  void AddDeBuff(std::shared_ptr<BuffData> b) { DeBuffs().Add(std::move(b)); }
  void DropAllBuff() { Buffs().Clear(); }
  void DropAllDeBuff() { DeBuffs().Clear(); }

  template <class V>
  void Members(V& v) {
    v("_hp", _hp);
    v("_maxHp", _maxHp);
    v("_buffs", _buffs);
    v("_deBuffs", _deBuffs);
  }
};
