#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Production recipes: what they need and what they yield.
class ProductionConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "ProductionConfig";

  std::string GoodsId;
  int NeedBuildingLv = 0;
  std::string ResultGoods;
  int ResultGoodsCount = 0;
  std::vector<SingleReward> Needs;
  int ProductionBuildngIndex = 0;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const ProductionConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
