/*
 * Carries one technology entry as plain values and passes them by name to a visitor, as PlayerData
 * does with its own members.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "engine/serial/Saved.h"

// A technology entry; nothing fills or reads the list that holds them.
class TechnologyItemData {
 public:
  KIVA_SAVED(TechnologyItemData);
  engine::serial::String id;
  engine::serial::String Name;
  engine::serial::String introduction;
  int value = 0;
  int x = 0;
  int y = 0;
  engine::serial::List<SingleReward> unlockNeed;
  int needTime = 0;

  // A field added above stays out of the visit until it is listed here.
  template <class V>
  void Members(V& v) {
    v("id", id);
    v("Name", Name);
    v("introduction", introduction);
    v("value", value);
    v("x", x);
    v("y", y);
    v("unlockNeed", unlockNeed);
    v("needTime", needTime);
  }
};
