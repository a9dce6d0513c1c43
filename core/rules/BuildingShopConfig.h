#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The templates offered by the build menu and the editor, in menu order.
class BuildingShopConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "BuildingShopConfig";

  std::string PrefabID;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
