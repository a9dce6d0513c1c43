#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Combat values of a troop type (by its type name) or of a watch tower template.
class AttackerConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "AttackerConfig";

  std::string PrefabId;
  int AttackRange = 0;
  int FilterRange = 0;
  int AttackValue = 0;
  int DefenceValue = 0;
  int CrashValue = 0;

  void Parse(std::string_view line) override;

  // The first row with this PrefabId; none (logged) when missing.
  static std::shared_ptr<const AttackerConfig> Find(std::string_view prefabId);
};

}  // namespace KivaConfigReader
