#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Output factor and recipe class of a production building per level.
class ProductionBuildingConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "ProductionBuildingConfig";

  std::string PrefabId;
  int Lv = 0;
  float ResourceAddition = 0.0f;
  int HeroExpPerRound = 0;
  int ProductionBuildngIndex = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const ProductionBuildingConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
