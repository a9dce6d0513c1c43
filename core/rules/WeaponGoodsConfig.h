#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The weapon house catalogue: one weapon good per row.
class WeaponGoodsConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "WeaponGoodsConfig";

  std::string GoodsId;

  void Parse(std::string_view line) override;

  // The first row with this GoodsId; none (logged) when missing.
  static std::shared_ptr<const WeaponGoodsConfig> Find(std::string_view goodsId);
};

}  // namespace KivaConfigReader
