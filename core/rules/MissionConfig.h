#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// The tutorial mission chain.
class MissionConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "MissionConfig";

  std::string Title;
  std::string Content;
  std::string MissionId;
  std::string MissionSubId;
  int MissionCount = 0;
  int NextMissionId = 0;
  std::vector<int> Fog;
  int BuildBtn = 0;
  int HeroBtn = 0;
  int FriendBtn = 0;
  int InventryBtn = 0;
  int MarketBtn = 0;
  std::string CodeTrigger;

  void Parse(std::string_view line) override;

  // The first row with this Id; none (logged) when missing.
  static std::shared_ptr<const MissionConfig> Find(int id);
};

}  // namespace KivaConfigReader
