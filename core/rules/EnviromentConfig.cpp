/*
 * Fills a scenery row from one table line, reading its number and its template id by column name.
 */
#include "core/rules/EnviromentConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void EnviromentConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PrefabId = cells.Text("PrefabId");
}

}  // namespace KivaConfigReader
