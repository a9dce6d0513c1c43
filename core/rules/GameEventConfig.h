#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Texts of calendar events for the weekly report.
class GameEventConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "GameEventConfig";

  std::string EventId;
  std::string Title;
  std::string Content;

  void Parse(std::string_view line) override;

  // The first row with this EventId; none (logged) when missing.
  static std::shared_ptr<const GameEventConfig> Find(std::string_view eventId);
};

}  // namespace KivaConfigReader
