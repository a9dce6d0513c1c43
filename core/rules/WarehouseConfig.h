#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Warehouse templates per level: capacity and wagons.
class WarehouseConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "WarehouseConfig";

  std::string PrefabId;
  int Lv = 0;
  int MaxContain = 0;
  int CarCount = 0;
  int CarSave = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const WarehouseConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
