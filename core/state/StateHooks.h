#pragma once
// Calls from the game state up to the layers above it (map views, HUD, report, tutorial
// counters, the other tribes, the combat formula). Each hook is installed at start-up by the
// layer that owns the behaviour; until then the default stands, which is what "not there yet"
// means for the state: nothing is shown, counted or reported, and no formula gives damage. The
// first call of an empty hook is noted in the developer log (engine::Hook).
#include <functional>
#include <string>

#include "core/state/SkillData.h"
#include "engine/Hook.h"
#include "engine/serial/Saved.h"

class MapItem;
class MapItemData;
class IAttack;
class IHealth;

struct StateHooks {
  // The live view of a map id, or none (the map scene's view index). Default: no views.
  static inline engine::Hook<MapItem*(int mid)> findView{"StateHooks.findView"};
  // Binds the record's live view to the record again. Called only when findView found one.
  static inline engine::Hook<void(MapItem& view, MapItemData& record)> rebindView{"StateHooks.rebindView"};
  // Returns the record's live view to the pool (a building destroyed in a fight).
  static inline engine::Hook<void(MapItem& view)> clearView{"StateHooks.clearView"};
  // The map scene's season-change flag of this round (a winter event fired in the calendar step).
  static inline engine::Hook<bool()> seasonChangedThisRound{"StateHooks.seasonChangedThisRound"};

  // The HUD: a full refresh, and the location panel when the focused totem changes.
  static inline engine::Hook<void()> refreshHud{"StateHooks.refreshHud"};
  static inline engine::Hook<void()> refreshLocationPanel{"StateHooks.refreshLocationPanel"};

  // Tutorial counters: GameEventManager.AddPlayerEvent(id, amount, qualifier).
  static inline engine::Hook<void(const std::string& id, int num, const std::string& subId)> addPlayerEvent{"StateHooks.addPlayerEvent"};
  // Weekly report: a line of the buildings' news (GameEventManager.AddBuildInfo).
  static inline engine::Hook<void(const std::string& line)> addBuildInfo{"StateHooks.addBuildInfo"};

  // The other tribes: a building of `victim` was hit by `attacker` for dmg
  // (EnemyManager.OnBuildingDamage). Default: relations do not react yet.
  static inline engine::Hook<void(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg)>
      onBuildingDamage{"StateHooks.onBuildingDamage"};
  // The other tribes: a troop of `victim` lost dmg soldiers to `attacker`, "" when the attacker
  // is no map item (EnemyManager.OnMovementDamage). Default: relations do not react yet.
  static inline engine::Hook<void(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg)>
      onMovementDamage{"StateHooks.onMovementDamage"};
  // The combat formula (BattleConstructor.NormalDamage). Default: 0, as for a pair it has no rule for.
  static inline engine::Hook<int(IAttack* attacker, IHealth* victim, const engine::serial::List<SkillData>& attackerSkills,
                                  const engine::serial::List<SkillData>& victimSkills)>
      normalDamage{"StateHooks.normalDamage"};

  // Back to the defaults (tests and scene teardown).
  static void Reset() {
    findView = nullptr;
    rebindView = nullptr;
    clearView = nullptr;
    seasonChangedThisRound = nullptr;
    refreshHud = nullptr;
    refreshLocationPanel = nullptr;
    addPlayerEvent = nullptr;
    addBuildInfo = nullptr;
    onBuildingDamage = nullptr;
    onMovementDamage = nullptr;
    normalDamage = nullptr;
  }
};
