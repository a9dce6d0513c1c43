#pragma once
// The argument of the builder-hero chooser: the task, the target's name and full picture path,
// the bonus lines to show and the callback that receives the chosen hero's OnlyId.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/building/BuildingHooks.h"

class HeroSelectPanelData {
 public:
  HeroSelectWokingType heroSelectWokingType = HeroSelectWokingType::building;
  std::string targetPicFullPath;
  std::string targetName;
  std::function<void(const std::string&)> Callback;
  std::vector<HeroPropertyType> showPropers;
  // Set by every caller; nothing reads it.
  bool needNo = false;

  HeroSelectPanelData() = default;
  HeroSelectPanelData(HeroSelectWokingType action, std::string tarName, std::string tarFullPic,
                      std::function<void(const std::string&)> call)
      : heroSelectWokingType(action),
        targetPicFullPath(std::move(tarFullPic)),
        targetName(std::move(tarName)),
        Callback(std::move(call)) {}
};
