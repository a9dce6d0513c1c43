#include "economy/market/MarketData.h"

#include "core/rules/MarketConfig.h"

std::shared_ptr<const KivaConfigReader::MarketConfig> MarketData::Config() const {
  return KivaConfigReader::MarketConfig::Find(PrefabId, Lv);
}

int MarketData::MaxAccumulatedCoin() const {
  auto row = Config();
  return row ? row->MaxAccumulatedCoin : 0;
}
