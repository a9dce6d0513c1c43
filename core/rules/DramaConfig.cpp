/*
 * Fills a scenario row from one table line by column name, and hands out rows by DramaId. Find
 * relies on Parse having set DramaId, because the index takes its key from that field.
 */
#include "core/rules/DramaConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void DramaConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  DramaId = cells.Text("DramaId");
  DramaName = cells.Text("DramaName");
  Year = cells.Int("Year");
  Month = cells.Int("Month");
  Week = cells.Int("Week");
  Content = cells.Text("Content");
  IsDeveloperBuild = cells.Int("IsDeveloperBuild");
  NeedFinishDramaId = cells.Text("NeedFinishDramaId");
  DramaNewIntro = cells.Text("DramaNewIntro");
  DramaHard = cells.Text("DramaHard");
  CameraXMin = cells.Int("CameraXMin");
  CameraXMax = cells.Int("CameraXMax");
  CameraZMin = cells.Int("CameraZMin");
  CameraZMax = cells.Int("CameraZMax");
}

std::shared_ptr<const DramaConfig> DramaConfig::Find(std::string_view dramaId) {
  // Static, so the index object is built on the first call and shared by later ones.
  static RowIndex<DramaConfig> index([](const DramaConfig& row) { return row.DramaId; });
  auto row = index.Find(std::string(dramaId));
  // The miss is only logged; the empty pointer is still returned, so callers must test it.
  if (!row) ConfigReader::LogMiss(TableName, std::string(dramaId));
  return row;
}

}  // namespace KivaConfigReader
