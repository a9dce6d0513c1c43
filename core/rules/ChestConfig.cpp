/*
 * Fills a chest row from five cells in column order; the Need cell is parsed into one
 * SingleReward.
 */
#include "core/rules/ChestConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void ChestConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  ChestID = cells.Text("ChestID");
  ChestName = cells.Text("ChestName");
  Need = cells.Reward("Need");
  ChestType = cells.Int("ChestType");
}

}  // namespace KivaConfigReader
