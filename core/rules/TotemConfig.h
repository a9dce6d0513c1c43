#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Totems per level: sacrifice cost, prayer yield and the aura to the next level.
class TotemConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "TotemConfig";

  std::string PrefabId;
  int Lv = 0;
  std::vector<SingleReward> Sacrifice;
  std::vector<SingleReward> Pray;
  int NeedExp = 0;
  int ExpPerSacrifice = 0;
  int ExpRandom = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId and this Lv; none (logged) when missing.
  static std::shared_ptr<const TotemConfig> Find(std::string_view prefabId, int lv);
};

}  // namespace KivaConfigReader
