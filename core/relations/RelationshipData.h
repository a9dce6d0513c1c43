#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// The relation of one unordered pair of tribes.
class RelationshipData {
 public:
  KIVA_SAVED(RelationshipData);
  engine::serial::String PartyA;
  engine::serial::String PartyB;
  engine::serial::String friendId;
  int _friendValue = 0;
  int knownValue = 0;
  bool isBrother = false;
  bool isOvercome = false;
  bool beOvercome = false;

  RelationshipData() = default;
  // A new relation starts at friendship 80 with every flag off.
  RelationshipData(std::string pa, std::string pb) : PartyA(std::move(pa)), PartyB(std::move(pb)), _friendValue(80) {}

  // Friendship 0 to 100; the setter clamps.
  int friendValue() const { return _friendValue; }
  void friendValue(int value) { _friendValue = value < 0 ? 0 : (value > 100 ? 100 : value); }
  // The tribe is one of the pair.
  bool Contain(const std::string& p) const { return PartyA == p || PartyB == p; }

  template <class V>
  void Members(V& v) {
    v("PartyA", PartyA);
    v("PartyB", PartyB);
    v("friendId", friendId);
    v("_friendValue", _friendValue);
    v("knownValue", knownValue);
    v("isBrother", isBrother);
    v("isOvercome", isOvercome);
    v("beOvercome", beOvercome);
  }
};
