/*
 * Reads map item templates by column name and finds them by PrefabID alone, with no level in the
 * key.
 */
#include "core/rules/MapItemConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void MapItemConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  // Building yields a BuildingType value, not plain text, so the kind can be compared directly.
  Type = cells.Building("Type");
  PrefabID = cells.Text("PrefabID");
  Name = cells.Text("Name");
  Introduction = cells.Text("Introduction");
  p2 = cells.Int("p2");
  p3 = cells.Int("p3");
  p4 = cells.Int("p4");
  p22 = cells.Int("p22");
  p33 = cells.Int("p33");
  p42 = cells.Int("p42");
  p43 = cells.Int("p43");
  p9 = cells.Int("p9");
}

std::shared_ptr<const MapItemConfig> MapItemConfig::Find(std::string_view prefabID) {
  // The key is the PrefabID that Parse stored, so lookups need the same text as the table.
  static RowIndex<MapItemConfig> index([](const MapItemConfig& row) { return row.PrefabID; });
  auto row = index.Find(std::string(prefabID));
  if (!row) ConfigReader::LogMiss(TableName, std::string(prefabID));
  return row;
}

}  // namespace KivaConfigReader
