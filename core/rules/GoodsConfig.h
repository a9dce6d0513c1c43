#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Every good: name, value, storage space and category, conversion class.
class GoodsConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "GoodsConfig";

  std::string GoodsId;
  std::string Name;
  std::string Introduce;
  float Cost = 0.0f;
  float SavePlace = 0.0f;
  int WarehouseIndex = 0;
  int TranslateIndex = 0;
  float CostCoin = 0.0f;
  int SpecialIndex = 0;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const GoodsConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
