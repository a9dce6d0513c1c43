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
