#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Scenery props the editor can place.
class EnviromentConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "EnviromentConfig";

  std::string PrefabId;

  void Parse(std::string_view line) override;
};

}  // namespace KivaConfigReader
