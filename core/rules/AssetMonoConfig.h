#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Trees and stones: the goods a template holds and the cost of gathering them.
class AssetMonoConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "AssetMonoConfig";

  std::string PrefabId;
  std::vector<SingleReward> MaxAsset;
  std::vector<SingleReward> GraspNeed;
  std::vector<SingleReward> AccumulatePerRound;
  bool IsReborn = false;
  int ComfortableValue = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId; none (logged) when missing.
  static std::shared_ptr<const AssetMonoConfig> Find(std::string_view prefabId);
};

}  // namespace KivaConfigReader
