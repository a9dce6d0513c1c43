/*
 * Pairs a counter with the strings that identify it and passes them to a visitor by name.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// One tutorial event counter per distinct (id, subId).
class GameEventData {
 public:
  KIVA_SAVED(GameEventData);
  engine::serial::String content;
  engine::serial::String Name;
  engine::serial::String id;
  engine::serial::String subId;
  int count = 0;

  template <class V>
  void Members(V& v) {
    // A field missing from this list never reaches the visitor.
    v("content", content);
    v("Name", Name);
    v("id", id);
    v("subId", subId);
    v("count", count);
  }
};
