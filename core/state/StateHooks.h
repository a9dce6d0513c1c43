#pragma once
// Calls from the game state up to the layers above it (map views, HUD, report, tutorial
// counters, the other tribes, the combat formula). Each hook is installed at start-up by the
// layer that owns the behaviour; until then the default stands, which is what "not there yet"
// means for the state: nothing is shown, counted or reported, and no formula gives damage.
#include <functional>
#include <string>

#include "core/state/SkillData.h"
#include "engine/serial/Saved.h"

class MapItem;
class MapItemData;
class IAttack;
class IHealth;

struct StateHooks {
  // The live view of a map id, or none (the map scene's view index). Default: no views.
  static inline std::function<MapItem*(int mid)> findView;
  // Binds the record's live view to the record again. Called only when findView found one.
  static inline std::function<void(MapItem& view, MapItemData& record)> rebindView;
  // Returns the record's live view to the pool (a building destroyed in a fight).
  static inline std::function<void(MapItem& view)> clearView;
  // The map scene's season-change flag of this round (a winter event fired in the calendar step).
  static inline std::function<bool()> seasonChangedThisRound;

  // The HUD: a full refresh, and the location panel when the focused totem changes.
  static inline std::function<void()> refreshHud;
  static inline std::function<void()> refreshLocationPanel;

  // Tutorial counters: GameEventManager.AddPlayerEvent(id, amount, qualifier).
  static inline std::function<void(const std::string& id, int num, const std::string& subId)> addPlayerEvent;
  // Weekly report: a line of the buildings' news (GameEventManager.AddBuildInfo).
  static inline std::function<void(const std::string& line)> addBuildInfo;

  // The other tribes: a building of `victim` was hit by `attacker` for dmg
  // (EnemyManager.OnBuildingDamage). Default: relations do not react yet.
  static inline std::function<void(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg)>
      onBuildingDamage;
  // The combat formula (BattleConstructor.NormalDamage). Default: 0, as for a pair it has no rule for.
  static inline std::function<int(IAttack* attacker, IHealth* victim, const engine::serial::List<SkillData>& attackerSkills,
                                  const engine::serial::List<SkillData>& victimSkills)>
      normalDamage;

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
    normalDamage = nullptr;
  }
};
