/*
 * Fills an upgrade cost row from one table line and finds rows by level and troop type together.
 */
#include "core/rules/SoilderHouseDotUpingConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void SoilderHouseDotUpingConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  Lv = cells.Int("Lv");
  SoiderType_ = cells.Hero("SoiderType_");
  Need = cells.Rewards("Need");
}

std::shared_ptr<const SoilderHouseDotUpingConfig> SoilderHouseDotUpingConfig::Find(
    int lv, HeroType soiderType) {
  auto row =
      ConfigReader::First<SoilderHouseDotUpingConfig>([&](const SoilderHouseDotUpingConfig& r) {
        // Both must match, since one level can have a row for each troop type. A miss is logged
        // with the type's name instead of its number.
        return r.Lv == lv && r.SoiderType_ == soiderType;
      });
  if (!row) ConfigReader::LogMiss(TableName, std::to_string(lv) + ":" + HeroTypeName(soiderType));
  return row;
}

}  // namespace KivaConfigReader
