#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/rules/ReadConfigBase.h"

namespace KivaConfigReader {

// Scenarios: names, start dates, texts, unlocking and camera bounds.
class DramaConfig : public ReadConfigBase {
 public:
  static constexpr const char* TableName = "DramaConfig";

  std::string DramaId;
  std::string DramaName;
  int Year = 0;
  int Month = 0;
  int Week = 0;
  std::string Content;
  int IsDeveloperBuild = 0;
  std::string NeedFinishDramaId;
  std::string DramaNewIntro;
  std::string DramaHard;
  int CameraXMin = 0;
  int CameraXMax = 0;
  int CameraZMin = 0;
  int CameraZMax = 0;

  void Parse(std::string_view line) override;

  // The first row with this DramaId; none (logged) when missing.
  static std::shared_ptr<const DramaConfig> Find(std::string_view dramaId);
};

}  // namespace KivaConfigReader
