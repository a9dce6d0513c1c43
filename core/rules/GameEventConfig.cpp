/*
 * Reads calendar event rows by column name and finds them by EventId, the text key, not by the
 * numeric Id.
 */
#include "core/rules/GameEventConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void GameEventConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  EventId = cells.Text("EventId");
  Title = cells.Text("Title");
  Content = cells.Text("Content");
}

std::shared_ptr<const GameEventConfig> GameEventConfig::Find(std::string_view eventId) {
  // One index serves all calls; its key function must return the same field that callers pass in.
  static RowIndex<GameEventConfig> index([](const GameEventConfig& row) { return row.EventId; });
  auto row = index.Find(std::string(eventId));
  if (!row) ConfigReader::LogMiss(TableName, std::string(eventId));
  return row;
}

}  // namespace KivaConfigReader
