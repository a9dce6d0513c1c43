// The shipped tables as markets meet them: every level a market kind can reach has its tax
// row, earning something and holding at least one round's tax.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/MarketConfig.h"
#include "engine/Resources.h"

namespace {

TEST(ShippedMarkets, EveryLevelOfEveryMarketKindHasItsTaxRow) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  int kinds = 0;
  for (const auto& item : KivaConfigReader::ConfigReader::Get<KivaConfigReader::MapItemConfig>()) {
    if (item->Type != BuildingType::Market) continue;
    ++kinds;
    auto first = KivaConfigReader::BuildingInfoConfig::Find(item->PrefabID, 1);
    ASSERT_NE(first, nullptr) << item->PrefabID;
    ASSERT_GE(first->MaxLv, 1) << item->PrefabID;
    int lastCap = 0;
    for (int lv = 1; lv <= first->MaxLv; ++lv) {
      SCOPED_TRACE(item->PrefabID + " level " + std::to_string(lv));
      auto row = KivaConfigReader::MarketConfig::Find(item->PrefabID, lv);
      ASSERT_NE(row, nullptr);
      EXPECT_GT(row->CoinOut, 0);
      EXPECT_GE(row->MaxAccumulatedCoin, row->CoinOut);
      EXPECT_GT(row->MaxAccumulatedCoin, lastCap) << "a higher level holds more";
      lastCap = row->MaxAccumulatedCoin;
    }
  }
  EXPECT_GE(kinds, 1) << "the game ships a market";
  KivaConfigReader::ConfigReader::Reset();
}

}  // namespace
