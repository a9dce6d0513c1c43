/*
 * Reads tutorial missions by column name and finds them by the numeric Id, searching anew on each
 * call.
 */
#include "core/rules/MissionConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void MissionConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  Title = cells.Text("Title");
  Content = cells.Text("Content");
  MissionId = cells.Text("MissionId");
  MissionSubId = cells.Text("MissionSubId");
  MissionCount = cells.Int("MissionCount");
  // An int like the argument of Find, whereas MissionId and MissionSubId are text that Find does
  // not look at.
  NextMissionId = cells.Int("NextMissionId");
  // Ints fills a list, so one cell can carry several numbers.
  Fog = cells.Ints("Fog");
  BuildBtn = cells.Int("BuildBtn");
  HeroBtn = cells.Int("HeroBtn");
  FriendBtn = cells.Int("FriendBtn");
  InventryBtn = cells.Int("InventryBtn");
  MarketBtn = cells.Int("MarketBtn");
  CodeTrigger = cells.Text("CodeTrigger");
}

std::shared_ptr<const MissionConfig> MissionConfig::Find(int id) {
  auto row = ConfigReader::First<MissionConfig>([&](const MissionConfig& r) { return r.Id == id; });
  if (!row) ConfigReader::LogMiss(TableName, std::to_string(id));
  return row;
}

}  // namespace KivaConfigReader
