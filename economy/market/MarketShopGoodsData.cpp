/*
 * Builds a shop offer that stores only ids and looks up everything else in the goods table. The
 * constructor composes the line id and copies the row's ids; Price, Type, Name, Intro and Count
 * each go through Config, which finds the row by LibId.
 */
#include "economy/market/MarketShopGoodsData.h"

#include "core/rules/ConfigReader.h"
#include "core/rules/MarketGoodsConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/GameTime.h"
#include "core/state/PlayerData.h"

MarketShopGoodsData::MarketShopGoodsData(const KivaConfigReader::MarketGoodsConfig& c, int marketId) {
  // Without player data a default GameTime stands in, so the line id can still be composed.
  const GameTime date = GameManager::pdata ? GameManager::pdata->gameTime : GameTime();
  // Totem 12 with goods "7" gives "12-7-" and the date, so drawing the same goods twice for one
  // totem on one date gives equal ids.
  GoodLineId = std::to_string(marketId) + "-" + c.MarketGoodsId + "-" + date.ToString();
  LibId = c.Id;
  GoodId = c.MarketGoodsId;
}

std::shared_ptr<const KivaConfigReader::MarketGoodsConfig> MarketShopGoodsData::Config() const {
  // The row is not kept: every accessor call searches again, and logs again when the row is
  // missing.
  auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::MarketGoodsConfig>(
      [this](const KivaConfigReader::MarketGoodsConfig& r) { return r.Id == LibId; });
  if (!row) DevelopHelper::LogError("配置未能找到 MarketConfig:" + std::string(GoodId));
  return row;
}

std::optional<SingleReward> MarketShopGoodsData::Price() const {
  auto row = Config();
  if (!row) return std::nullopt;
  return row->Price;
}

int MarketShopGoodsData::Type() const {
  auto row = Config();
  return row ? row->Type : -1;
}

std::string MarketShopGoodsData::Name() const {
  auto row = Config();
  return row ? row->Name : std::string();
}

std::string MarketShopGoodsData::Intro() const {
  auto row = Config();
  return row ? row->Introduce : std::string();
}

int MarketShopGoodsData::Count() const {
  auto row = Config();
  return row ? row->Count : 0;
}
