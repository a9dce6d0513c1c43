#pragma once
// The HUD's tutorial mission item: the current mission's title, a short content and its
// progress; a tap opens the mission panel with the whole text.
//
// Template settings ({"type": "EventPanelItem", ...}): "isNewMissionItem" (bool, default
// false: the "新手引导任务{0}/{1}" heading is filled only when set). Parts found by their field
// names: "newMissionTitle", "titleTxt", "contentTxt", "progressTxt", "btn" (the item itself
// when no child is called so).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class EventPanelItem : public engine::Behaviour {
 public:
  bool isNewMissionItem = false;
  engine::Text* newMissionTitle = nullptr;
  engine::Text* titleTxt = nullptr;
  engine::Text* contentTxt = nullptr;
  engine::Text* progressTxt = nullptr;
  engine::Button* btn = nullptr;

  // Fills the item from the current mission (nothing when the chain is over or has no row).
  void Init();

  // A content longer than 30 UTF-16 units: its first 30 and the hint to tap.
  static std::string ShortContent(const std::string& content);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
