#pragma once
// The damage calculator: the troop-against-troop formula's shape with plain numbers for the
// attack, defence and hit points of two sides, shown every frame.
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
}

class DamagerCaculater : public engine::Behaviour {
 public:
  engine::Text* me = nullptr;
  engine::Text* enmy = nullptr;
  int atkM = 10, defM = 10, hpM = 100;
  int atkE = 10, defE = 10, hpE = 100;

  // The damage a side of attack `atk` and hit points `hp` does to a side of defence `def` and
  // hit points `hpOther`; 0 when a divisor is 0 (or the result is not a number).
  static float Damage(int atk, int hp, int def, int hpOther);
  // The text of one side's blow: the whole damage, its share of the other side's hit points
  // and "KO" when it takes more than they have.
  static std::string Line(float damage, int hpOther);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;
};
