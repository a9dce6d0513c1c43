#pragma once
// Turns rule-table rows into records of the game state: the record class of a building kind,
// the cost lists of building and upgrading, heroes, treasures, level thresholds, hero pay,
// dialogue scripts and tribe colours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"

class AChatData;
class HeroData;
class MapBuildingData;
class WeaponData;
namespace KivaConfigReader {
class HeroPaymentConfig;
}

// What a hero brings to the building he is put into. A package made without a hero changes
// nothing: no time saved, output and goods cost at factor 1.
class HeroAdditionPackage {
 public:
  float buildingTimeReduce = 0.0f;   // share of the build time saved
  float buildingWorkingAdd = 1.0f;   // factor on production and market output
  float buildingAssetReduce = 1.0f;  // factor on the goods of a cost
};

enum class PartyColor : int {
  organge = 0,
  purper = 1,
  blue = 2,
  green = 3,
};

class DataConstructor {
 public:
  // ---- Records of building kinds.
  using BuildingRecordMaker = std::shared_ptr<MapBuildingData> (*)(const std::string& prefabId, int mid);
  // Names the record class of a kind. The layers that define the classes call this at start-up
  // (houses, fields, markets, barracks, ...); warehouses and roads are known from the start.
  static void UseBuildingClass(BuildingType kind, BuildingRecordMaker make);
  template <class T>
  static void UseBuildingClass(BuildingType kind) {
    UseBuildingClass(kind, [](const std::string& prefabId, int mid) -> std::shared_ptr<MapBuildingData> {
      return std::make_shared<T>(prefabId, mid);
    });
  }
  // Back to the classes known from the start (tests).
  static void ResetBuildingClasses();

  // A new record of the class d's kind calls for, with d's PrefabId and Mid and nothing else
  // of d (level 1, state Idle). None when the kind has no class (logged) or the record is no T.
  static std::shared_ptr<MapBuildingData> NewBuildingRecord(const MapBuildingData& d);
  template <class T>
  static std::shared_ptr<T> GetInitBuildingData(const MapBuildingData& d) {
    return std::dynamic_pointer_cast<T>(NewBuildingRecord(d));
  }

  // ---- Costs. Amounts of goods, then ("people", n), ("active", n), ("time", n).
  // Building d at level 1; without the goods when isFree (the first building of a kind).
  static std::vector<SingleReward> GetBuildingNeed(const MapBuildingData& d, bool isFree);
  // The same with a builder hero: goods and time reduced, people and action points not.
  static std::vector<SingleReward> GetBuildingNeedIncludeHero(const MapBuildingData& d, const HeroAdditionPackage& pack,
                                                              bool isFree);
  // The next level of d, with a hero.
  static std::vector<SingleReward> GetBuildingUpingNeedIncludeHero(const MapBuildingData& d,
                                                                   const HeroAdditionPackage& pack);

  // ---- Heroes.
  static HeroAdditionPackage GetHeroAddition(const HeroData& hd);
  // The same from the hero's civil, economy and produce values.
  static HeroAdditionPackage GetHeroAddition(int civil, int economy, int produce);
  static std::shared_ptr<const KivaConfigReader::HeroPaymentConfig> GetHeroPay(HeroType t);
  // The experience that leaves level currentLv; 777777 for a level the table lacks.
  static int GetHeroNextUpExp(int currentLv);
  static std::shared_ptr<HeroData> GetNullHero();
  // A new hero of the table, not yet in the state: OnlyId = id + (10000 + heroes of that id
  // already in the state). None when the table has no such hero.
  static std::shared_ptr<HeroData> GetHeroInLib(const std::string& id);

  // ---- Treasures.
  // A new treasure of the table with the next free serial number; none without a row.
  static std::shared_ptr<WeaponData> GetConfigWeapon(const std::string& wid);
  // A treasure of the table to look at, drawing no serial (OnlyId = WeaponId); none without a row.
  static std::shared_ptr<WeaponData> GetSkillDataInLib(const std::string& id);
  // The next serial number of that treasure, from the counter "weapon" + weaponId. A serial
  // that a treasure of some tribe already carries is skipped, so ids stay unique even though
  // a new game restarts the counters while the scenario's treasures keep their ids.
  static int GetNewWeaponID(const std::string& weaponId);

  // ---- Dialogues.
  static std::shared_ptr<AChatData> GetChat(const std::string& id);
  static std::shared_ptr<AChatData> GetEnemyInteractionChat(const std::string& id);
  // None when the resource is missing or a line is malformed (logged with file and line).
  static std::shared_ptr<AChatData> GetChatFile(const std::string& path);
  // Reads a dialogue file's text: a header line, then one line per dialogue line up to the
  // end or the first empty line, cells separated by TAB: id, text, answer, picture id, side
  // (1 = right). A line with fewer than five cells makes the whole file unreadable.
  static std::shared_ptr<AChatData> ParseChat(std::string_view path, std::string_view text,
                                              std::string* error = nullptr);

  // ---- Small things.
  static std::string GetSaveTitle();
  static PartyColor GetPartyColor(int index);
};
