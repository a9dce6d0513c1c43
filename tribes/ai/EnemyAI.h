#pragma once
// The computer tribes' weekly turn and the first start of a game. At the first map start of a
// game every totem's layout is recorded in the slot's side file "_aiRecord" and the game is
// stocked (full barracks slots, full houses, each totem's standing need in its warehouses).
// Each round every totem of a computer tribe defends itself, posts what it lacks, turns goods
// into food and meat, rebuilds lost buildings of its layout on a 100-point budget and runs its
// buildings.
#include <memory>
#include <string>
#include <vector>

#include "core/state/OrderedMap.h"
#include "tribes/ai/Ai_TotemPlacementData.h"

class TotemData;

class EnemyAI {
 public:
  using Record = std::shared_ptr<Ai_TotemPlacementData>;
  using Records = engine::serial::List<Record>;

  static constexpr int kFullBudget = 100;
  static constexpr int kRebuildCost = 50;

  // The side file's name beside a slot: slot save name + "_aiRecord".
  static std::string RecordFileName(const std::string& saveFileName);

  // Map start: empties the records, the budgets and the intruder flags, then loads the records.
  static void Active();
  // Reads the running slot's records; a slot without the file gets them built, stocked,
  // written and saved. An unreadable file is kept and leaves no records until the next launch.
  static void LoadAiData();
  // The first start: records every totem's layout, stocks the game, writes the side file and
  // returns the written copy.
  static Records WriteBuildingPlacement();
  // The totem's layout record, or none (a totem that came into being later).
  static Record GetOriginPlacementData(int mid);

  // The turn (round step 6).
  static void AiExecute();
  static void PreExecute();
  static void HandleParty(const std::string& partyId);
  static void SingleTotemAi(int totemMid);
  static void CheckTotemGoodsLack(TotemData& td);
  static void TranslateGoods(int totemMid);
  static void CheckAiBuildBuilding(TotemData& td);
  // Spends budget points; false, nothing spent, when the totem has fewer left.
  static bool UseActive(int mid, int count);
  static int ActiveLeft(int mid);

  static void AddLog(const std::string& text);
  // Meant to hand the computer tribes their heroes; never written.
  static void ConfigHero() {}
  static const OrderedMap<int, Record>& AiOriginPlacementData() { return _aiOriginPlacementData; }
  // Files a layout record as the map start does (tools and tests that build a game by hand).
  static void SetOriginPlacementData(const Record& record);

  // Forgets everything (tests and scene teardown).
  static void Reset();

 private:
  static OrderedMap<int, int> _aiTotemActive;
  static OrderedMap<int, Record> _aiOriginPlacementData;
  static std::string totemLog;
};
