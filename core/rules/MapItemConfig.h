#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/BuildingType.h"
#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Every map item template: its kind, name, text and footprint.
class MapItemConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "MapItemConfig";

  BuildingType Type = BuildingType::UnFilish;
  std::string PrefabID;
  std::string Name;
  std::string Introduction;
  int p2 = 0;
  int p3 = 0;
  int p4 = 0;
  int p22 = 0;
  int p33 = 0;
  int p42 = 0;
  int p43 = 0;
  int p9 = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabID; none (logged) when missing.
  static std::shared_ptr<const MapItemConfig> Find(std::string_view prefabID);
};

}  // namespace KivaConfigReader
