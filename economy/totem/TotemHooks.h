#pragma once
// What a totem's capture asks of the layers above the record: the message pop-up, the minimap,
// the totem's own map view and the other tribes. Each is installed at start-up by the layer that
// owns it. Until then the pop-up goes to the panel frame's message pop-up, and the others are
// noted in the developer log and nothing more happens (the live view is only bound again).
#include <functional>
#include <string>
#include <vector>

#include "engine/Hook.h"
#include "engine/Math.h"

class IAttack;
class MapItem;
class TotemData;
struct PopData;

struct TotemHooks {
  // Shows a message pop-up. Default: UIManager::ShowPop.
  static inline engine::Hook<void(const PopData& pop)> showPop{"TotemHooks.showPop"};
  // Rebuilds the minimap after a totem changed hands (MipMapCamera.Refresh).
  static inline engine::Hook<void()> refreshMinimap{"TotemHooks.refreshMinimap"};
  // The live totem view after a capture: explosions at the torn-down buildings' map positions,
  // then the view drawn again for its new tribe, level and hit points (BuildingTotem.OnDead).
  static inline engine::Hook<void(MapItem& view, TotemData& totem, IAttack* attacker,
                                   const std::vector<engine::Vec3>& buildingPos)>
      showCapture{"TotemHooks.showCapture"};
  // A tribe other than the wild one has lost its last totem (EnemyManager.PartyDead), which
  // may end the game.
  static inline engine::Hook<void(const std::string& partyId)> partyDead{"TotemHooks.partyDead"};

  // Back to the defaults (tests and scene teardown).
  static void Reset() {
    showPop = nullptr;
    refreshMinimap = nullptr;
    showCapture = nullptr;
    partyDead = nullptr;
  }
};
