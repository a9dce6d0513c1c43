/*
 * Reads shop offers and finds them by the numeric Id. MarketGoodsId is only stored as text and is
 * not what Find compares.
 */
#include "core/rules/MarketGoodsConfig.h"

#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"

namespace KivaConfigReader {

void MarketGoodsConfig::Parse(std::string_view line) {
  CellReader cells(line);
  Id = cells.Int("Id");
  MarketGoodsId = cells.Text("MarketGoodsId");
  Count = cells.Int("Count");
  Name = cells.Text("Name");
  Introduce = cells.Text("Introduce");
  // A single reward, not a list, so an offer has one price entry.
  Price = cells.Reward("Price");
  Type = cells.Int("Type");
  MarketMinLv = cells.Int("MarketMinLv");
  Power = cells.Int("Power");
  MinMarketValue = cells.Int("MinMarketValue");
  TotemLimit = cells.Text("TotemLimit");
}

std::shared_ptr<const MarketGoodsConfig> MarketGoodsConfig::Find(int id) {
  // The test runs against the rows on each call; no index is kept between calls.
  auto row = ConfigReader::First<MarketGoodsConfig>(
      [&](const MarketGoodsConfig& r) { return r.Id == id; });
  if (!row) ConfigReader::LogMiss(TableName, std::to_string(id));
  return row;
}

}  // namespace KivaConfigReader
