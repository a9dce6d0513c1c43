/*
 * Fills a troop type row from one table line; this class adds no lookup of its own.
 */
#include "core/rules/SoilderConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void SoilderConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  // Stays at infantry, its default, until this cell has been read.
  SoilderType = cells.Hero("SoilderType");
  Range = cells.Int("Range");
  BuildNeed = cells.Rewards("BuildNeed");
  MinTotemLv = cells.Int("MinTotemLv");
  TypeName = cells.Text("TypeName");
  Introduction = cells.Text("Introduction");
}

}  // namespace KivaConfigReader
