#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Hit points of a building template at each level.
class HealthConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "HealthConfig";

  std::string PrefabID;
  int Lv = 0;
  int MaxHp = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabID and this Lv; none (logged) when missing.
  static std::shared_ptr<const HealthConfig> Find(std::string_view prefabID, int lv);
};

}  // namespace KivaConfigReader
