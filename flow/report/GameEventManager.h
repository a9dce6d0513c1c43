#pragma once
// The tutorial's counters of the player's acts and its mission chain, and the weekly report's
// collectors and entries. A static service: the acts report through AddPlayerEvent from all over
// the game (the lower layers through StateHooks), the houses and barracks fill the collectors
// during the round, and the round's report step turns them into entries of the saved game.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/GameTime.h"
#include "engine/Hook.h"

class AChatData;
class GameDailyEventData;
class InteractionInDailyData;

// Soldiers a barracks recruited this round and the goods it paid for them.
struct SoilderHireDailyInfoData {
  int SoilderCount = 0;
  std::vector<SingleReward> Needs;
};

class GameEventManager {
 public:
  // ---- Calls up to the layers above.
  // EnemyAiInteraction.PartyAttackCommand(attacker, target): the computer tribes' attack order.
  static inline engine::Hook<void(const std::string& attackerPartyId, const std::string& targetPartyId)>
      partyAttackCommand{"GameEventManager.partyAttackCommand"};

  // ---- Counters and the mission chain (the tutorial only).
  static void AddPlayerEvent(const std::string& id, int num, const std::string& _subId);
  // subId "0": the sum over every qualifier of the id; otherwise that counter; 0 for none.
  static int GetPlayerEventCount(const std::string& id, const std::string& subId);
  static void CheckNewfreshMissionFinish();
  static void ExecuteCodeTrigger(const std::string& str);
  static void Place2DoAttack();
  static void FinishMission();
  static void BackMain();
  // Shows a dialogue; one without lines is not shown and its finish action runs at once.
  static void ShowDialog(const std::shared_ptr<AChatData>& chat);

  // ---- Collectors of the weekly report (this round's, in memory only).
  static inline std::string builingInfoCache;
  static inline std::vector<std::pair<int, int>> _useFoodPeopleCache;
  static inline std::vector<std::pair<int, int>> _addPeopleCache;
  static inline std::vector<std::pair<int, int>> _hungrayCache;
  static inline std::vector<std::pair<int, int>> _deadPeopleCache;
  static inline std::vector<std::pair<int, int>> _deadSoilderCache;
  static inline std::vector<std::pair<int, SoilderHireDailyInfoData>> _addSoilderCache;
  static inline std::vector<int> _soilderHireLack;

  static void AddBuildInfo(const std::string& str);
  static void PeopleUseFoodInfo(int mid, int cnt);
  static void AddPeopleInfo(int mid, int cnt);
  static void AddHungryPeopleInfo(int mid, int cnt);
  static void DeadPeopleInfo(int mid, int cnt);
  static void DeadSoilderInfo(int mid, int cnt);
  static void AddSoilderInfo(int mid, const SoilderHireDailyInfoData& d);
  static void HireLackInfo(int mid);

  // ---- Report entries.
  static void AddDailyEvent(std::shared_ptr<GameDailyEventData> d);
  static std::shared_ptr<GameDailyEventData> GetSimpleDailyData(const std::string& title, const std::string& content);
  // An entry of the week `t`, its id the game date's text + "randomSeed".
  static std::shared_ptr<GameDailyEventData> NewDailyData(const GameTime& t);
  // The round's report step: the collectors become up to three entries, then are emptied.
  static void PassOneRound();
  // This week's entries ("平静的一周" when none, not saved); entries of earlier weeks are dropped.
  static std::vector<std::shared_ptr<GameDailyEventData>> GetDailyEvent(const GameTime& time);

  // ---- Answers to the other tribes' acts carried by a report entry.
  static void AnswerBroken(const InteractionInDailyData& d);
  static void AnswerGiving(const InteractionInDailyData& d);

  // Installs the hooks through which the lower layers reach this service.
  static void InstallHooks();
  // Empties the collectors (tests and a new game).
  static void Reset();
};
