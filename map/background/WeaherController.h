#pragma once
// The season effects of the map scene. The weather controller shows one effect for the date
// (green leaves in early March, rain in April, sunshine in June and July, yellow leaves in
// September, big then slow snow in December and early January) and lets the ground controller
// switch its season objects. It changes only at map start and in the round's weather step.
#include <string>

#include "engine/Object.h"

class GroundController : public engine::Behaviour {
 public:
  engine::GameObject* springBg = nullptr;
  engine::GameObject* autumnBg = nullptr;
  engine::GameObject* yellowUi = nullptr;
  engine::GameObject* GreenUi = nullptr;
  engine::GameObject* blueUi = nullptr;

  void Awake() override;
  // Shows and hides the five objects by the season of the current date.
  void Refresh();

 private:
  void Bind();
};

class WeaherController : public engine::Behaviour {
 public:
  // The weather of the current map scene; none while it has none.
  static WeaherController* Instance;

  engine::GameObject* greenLeaf = nullptr;
  engine::GameObject* rain = nullptr;
  engine::GameObject* sunshine = nullptr;
  engine::GameObject* yellowLeaf = nullptr;
  engine::GameObject* slowSnow = nullptr;
  engine::GameObject* bigSnow = nullptr;
  GroundController* ground = nullptr;
  // The effect last shown (none at first); "none" hides it but keeps it recorded.
  engine::GameObject* currentWeather = nullptr;

  // The effect's name for a date ("rain", ...), empty for none.
  static std::string EffectFor(int month, int week);

  void Awake() override;
  void OnDestroy() override;
  // The ground's season objects, then the effect of the current date.
  void Refresh();
  // The effect shown now (shown and current), or none.
  engine::GameObject* ShownEffect() const;

 private:
  void Bind();
  engine::GameObject* Effect(const std::string& name) const;
  void Show(engine::GameObject* effect);
  bool bound_ = false;
};
