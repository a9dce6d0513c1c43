#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Tribes: names, characters, the gifts they want and give, their colour.
class PartyConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "PartyConfig";

  std::string PartyId;
  std::string Name;
  std::string Introduction;
  int CharacterValue = 0;
  int CharactorActiveValue = 0;
  std::vector<SingleReward> Needs;
  std::vector<SingleReward> Giving;
  int PartyColor = 0;

  void Parse(std::string_view line) override;

  // The first row with this PartyId; none (logged) when missing.
  static std::shared_ptr<const PartyConfig> Find(std::string_view partyId);
};

}  // namespace KivaConfigReader
