#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// What a building template costs and gives at each level.
class BuildingInfoConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "BuildingInfoConfig";

  int TypeBelong = 0;
  std::string PrefabID;
  int Lv = 0;
  int MaxLv = 0;
  int Uptime = 0;
  int People = 0;
  int ActiveValue = 0;
  std::vector<SingleReward> Needs;
  int MiniumTotemLv = 0;
  int FirstFree = 0;
  int BuildingValue = 0;
  int HeroExp = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabID and this Lv; none (logged) when missing.
  static std::shared_ptr<const BuildingInfoConfig> Find(std::string_view prefabID, int lv);
};

}  // namespace KivaConfigReader
