/*
 * Shows, on every frame, the blow each of two sides would deal the other. Update crosses the
 * values over: each side's attack and hit points go against the other's defence and hit points.
 */
#include "editor/testscenes/DamagerCaculater.h"

#include <cmath>

#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

float DamagerCaculater::Damage(int atk, int hp, int def, int hpOther) {
  if (def == 0 || hpOther == 0) return 0;
  const float a = static_cast<float>(atk), h = static_cast<float>(hp), d = static_cast<float>(def),
              o = static_cast<float>(hpOther);
  // The bracket equals a/d + h/o - 1. With the default values it is 1, so the damage is 100/6,
  // about 16.7.
  const float damage = h / 6 * ((a - d) / d + 1 + (h - o) / o);
  return std::isfinite(damage) ? damage : 0;
}

std::string DamagerCaculater::Line(float damage, int hpOther) {
  const int whole = intmath::TruncToInt(damage);
  const float share = hpOther == 0 ? 0.0f : damage / static_cast<float>(hpOther);
  std::string text = std::to_string(whole) + "\n" + Util::FloatText(share);
  // Compares the truncated damage and needs strictly more: with 50 hit points, 83.3 becomes 83 and
  // gives "KO", while exactly 50 does not.
  if (hpOther < whole) text += "KO";
  return text;
}

void DamagerCaculater::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  using engine::uijson::ReadInt;
  atkM = ReadInt(s, "atkM", atkM);
  defM = ReadInt(s, "defM", defM);
  hpM = ReadInt(s, "hpM", hpM);
  atkE = ReadInt(s, "atkE", atkE);
  defE = ReadInt(s, "defE", defE);
  hpE = ReadInt(s, "hpE", hpE);
}

void DamagerCaculater::Awake() {
  if (!me) me = gameObject()->FindComponent<engine::Text>("me");
  if (!enmy) enmy = gameObject()->FindComponent<engine::Text>("enmy");
}

void DamagerCaculater::Update() {
  if (me) me->text = Line(Damage(atkM, hpM, defE, hpE), hpE);
  if (enmy) enmy->text = Line(Damage(atkE, hpE, defM, hpM), hpM);
}
