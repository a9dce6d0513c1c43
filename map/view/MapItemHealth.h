#pragma once
// The hit points of a map view, shown on a world-space bar. A building shows its bar only while
// it is damaged; the troop and wagon forms derive from these two and show theirs always.
//
// Template settings:
//   {"type": "MapItemHealth", "barUI": "hpBar"}   the object below the view carrying the HealthBar
//   {"type": "HealthBar", "hpImg": "hp", "numTxt": "num"}   the filled image and the number
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class HealthData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HealthBar : public engine::Behaviour {
 public:
  engine::Image* hpImg = nullptr;
  engine::Text* numTxt = nullptr;
  // The record last shown.
  std::shared_ptr<HealthData> HealthItemData;

  // The number of hit points and the fill hit points / maximum.
  virtual void RefreshHealthBar(const std::shared_ptr<HealthData>& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Bind();

 private:
  std::string hpName_ = "hpImg", numName_ = "numTxt";
  bool bound_ = false;
};

// The colour states of a unit's bar (troops and wagons) and their painting: a bar class with
// SetIdleColor, SetGrey and SetEnemy; another state keeps the colours, no bar does nothing.
namespace unitbar {
inline constexpr int kMayAct = 1;
inline constexpr int kActed = 2;
inline constexpr int kEnemy = 3;

template <class Bar>
void Paint(Bar* bar, int state) {
  if (!bar) return;
  switch (state) {
    case kMayAct: bar->SetIdleColor(); break;
    case kActed: bar->SetGrey(); break;
    case kEnemy: bar->SetEnemy(); break;
    default: break;
  }
}
}  // namespace unitbar

class MapItemHealth : public engine::Behaviour {
 public:
  // The bar object of the view; may be absent.
  HealthBar* barUI = nullptr;
  // The record last shown.
  std::shared_ptr<HealthData> Data;

  // Keeps the record; the bar is hidden at full hit points and shown with the record otherwise.
  virtual void Refresh(const std::shared_ptr<HealthData>& d);
  // Keeps the record and shows it on the bar whatever the hit points (the troops' and wagons' way).
  void ShowAlways(const std::shared_ptr<HealthData>& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Bind();

 private:
  std::string barName_ = "barUI";
  bool bound_ = false;
};
