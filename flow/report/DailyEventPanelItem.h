#pragma once
// A label chip of the weekly report: the entry's kind in a word and a colour; the chip of an
// entry already read turns grey.
//
// Template settings ({"type": "DailyEventPanelItem", ...}): the colours "tribe", "hero",
// "Enemy" and "grey" ("#rrggbb" or "#rrggbbaa"); parts "txt" and "img" by name.
#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class GameDailyEventData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class DailyEventPanelItem : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  engine::Image* img = nullptr;
  engine::Color tribe = engine::Color::White();
  engine::Color hero = engine::Color::White();
  engine::Color Enemy = engine::Color::White();
  engine::Color grey = engine::Color::FromHex("#8a8a8a");

  void Refresh(const GameDailyEventData& d);
  // The entry has been read: the chip turns grey.
  void Close();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
