/*
 * Fills a plant row from one table line: its number and its GoodsId text.
 */
#include "core/rules/PlantConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void PlantConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  GoodsId = cells.Text("GoodsId");
}

}  // namespace KivaConfigReader
