#pragma once
// An upgrade request, made by a kind's dialog and handed to the upgrade screen: a copy of the
// building's record, the level it reaches with its text, the full cost and the action that
// starts the upgrade on the building's view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"

class MapBuildingData;
namespace KivaConfigReader {
class BuildingInfoConfig;
}

class BuildingUpData {
 public:
  // A deep copy taken when the request is made; only its id, template id, level and finish
  // time are read later.
  std::shared_ptr<MapBuildingData> buildingData;
  int NextLv = 0;
  std::string NextIntro;
  std::function<void()> Callback;
  // The next level's goods, then ("time", Uptime), ("active", ActiveValue), ("people", People).
  std::vector<SingleReward> Need;
  // The totem whose area holds the building: the cost is checked against it and paid from it.
  int BelongMid = -2;

  BuildingUpData() = default;
  // A request for the level of `conf`, the building's row of the next level; its goods are
  // copied, so the table's row is never changed.
  BuildingUpData(const std::shared_ptr<MapBuildingData>& d, const KivaConfigReader::BuildingInfoConfig& conf,
                 std::function<void()> call);
  // A request with the level, its text and the goods given.
  BuildingUpData(const std::shared_ptr<MapBuildingData>& d, int lv, std::string intro,
                 const std::vector<SingleReward>& nd, std::function<void()> call);

 private:
  // Copies the record, appends time, action points and people of the row above the record's
  // level (whatever level the request names) and takes the owning totem.
  void Complete(const std::shared_ptr<MapBuildingData>& d);
};
