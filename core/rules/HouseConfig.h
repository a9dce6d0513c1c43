#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Population a house template holds at each level.
class HouseConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "HouseConfig";

  std::string PrefabId;
  int Lv = 0;
  int MaxPopulation = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const HouseConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
