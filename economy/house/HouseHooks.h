#pragma once
// What a house's weekly step hands up to the weekly report: the people figures of a totem
// (GameEventManager's PeopleUseFoodInfo, AddPeopleInfo, AddHungryPeopleInfo, DeadPeopleInfo),
// each adding `count` to that totem's line. Only the player's houses report. The report layer
// installs them at start-up; until then each figure is noted in the developer log and nothing
// is reported.
#include <functional>

#include "engine/Hook.h"

struct HouseHooks {
  // Food the totem's people ate this round.
  static inline engine::Hook<void(int totemMid, int count)> peopleUseFoodInfo{"HouseHooks.peopleUseFoodInfo"};
  // Newcomers who moved into the totem's houses.
  static inline engine::Hook<void(int totemMid, int count)> addPeopleInfo{"HouseHooks.addPeopleInfo"};
  // Inhabitants who went hungry.
  static inline engine::Hook<void(int totemMid, int count)> addHungryPeopleInfo{"HouseHooks.addHungryPeopleInfo"};
  // Inhabitants lost to long hunger.
  static inline engine::Hook<void(int totemMid, int count)> deadPeopleInfo{"HouseHooks.deadPeopleInfo"};

  // Back to the defaults (tests and scene teardown).
  static void Reset() {
    peopleUseFoodInfo = nullptr;
    addPeopleInfo = nullptr;
    addHungryPeopleInfo = nullptr;
    deadPeopleInfo = nullptr;
  }
};
