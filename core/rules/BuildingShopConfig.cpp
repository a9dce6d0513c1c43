/*
 * Fills one shop row from its table line, reading the Id cell first, then PrefabID.
 */
#include "core/rules/BuildingShopConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void BuildingShopConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabID = cells.Text("PrefabID");
}

}  // namespace KivaConfigReader
