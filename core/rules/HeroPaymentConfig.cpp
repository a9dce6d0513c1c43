/*
 * Reads the cost row of a troop type and finds it by that type, with a fresh search on each call.
 */
#include "core/rules/HeroPaymentConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void HeroPaymentConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  // Hero yields the enum value that Find compares; HeroTypeName turns it back into text for the
  // log.
  Type = cells.Hero("Type");
  HirePayment = cells.Rewards("HirePayment");
  MaintainPayment = cells.Rewards("MaintainPayment");
  MoveRange = cells.Int("MoveRange");
}

std::shared_ptr<const HeroPaymentConfig> HeroPaymentConfig::Find(HeroType type) {
  auto row = ConfigReader::First<HeroPaymentConfig>(
      [&](const HeroPaymentConfig& r) { return r.Type == type; });
  if (!row) ConfigReader::LogMiss(TableName, HeroTypeName(type));
  return row;
}

}  // namespace KivaConfigReader
