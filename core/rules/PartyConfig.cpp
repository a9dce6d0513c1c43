/*
 * Reads tribe rows by column name and finds them by PartyId through an index that is built once.
 */
#include "core/rules/PartyConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/RowIndex.h"

namespace KivaConfigReader {

void PartyConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  PartyId = cells.Text("PartyId");
  Name = cells.Text("Name");
  Introduction = cells.Text("Introduction");
  CharacterValue = cells.Int("CharacterValue");
  CharactorActiveValue = cells.Int("CharactorActiveValue");
  // Needs and Giving are reward lists, so a tribe can want or give several things.
  Needs = cells.Rewards("Needs");
  Giving = cells.Rewards("Giving");
  PartyColor = cells.Int("PartyColor");
}

std::shared_ptr<const PartyConfig> PartyConfig::Find(std::string_view partyId) {
  static RowIndex<PartyConfig> index([](const PartyConfig& row) { return row.PartyId; });
  auto row = index.Find(std::string(partyId));
  // An unknown id is logged and the caller gets an empty pointer.
  if (!row) ConfigReader::LogMiss(TableName, std::string(partyId));
  return row;
}

}  // namespace KivaConfigReader
