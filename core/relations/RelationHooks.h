#pragma once
// What the tribes' weekly diplomacy asks of the layers above the relations: the map scene's
// switch for the computer tribes' acts and the act chosen from a score. Each is installed at
// start-up by the layer that owns it; until then no computer tribe acts.
#include <string>

#include "engine/Hook.h"

struct RelationHooks {
  // The map scene's switch allowEnemyAi (MapManager). Default: off, no computer tribe acts.
  static inline engine::Hook<bool()> allowEnemyAi{"RelationHooks.allowEnemyAi"};
  // EnemyAiInteraction.DoOneEvent(host, client, score): the act of `host` towards `client`.
  static inline engine::Hook<void(const std::string& host, const std::string& client, int value)> doOneEvent{
      "RelationHooks.doOneEvent"};

  static void Reset() {
    allowEnemyAi = nullptr;
    doOneEvent = nullptr;
  }
};
