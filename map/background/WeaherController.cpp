/*
 * Matches the map's season objects and its weather effect to the game date. Refresh first has the
 * ground controller switch its objects by season, then turns month and week into an effect name,
 * the name into a child object, and shows that one in place of the last. The names from EffectFor
 * must therefore agree with those in Effect. Both controllers bind their children by name, on
 * waking or at the first Refresh, whichever comes first.
 */
#include "map/background/WeaherController.h"

#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"

WeaherController* WeaherController::Instance = nullptr;

namespace {

// Missing children are passed over here, so callers need no null tests of their own.
void SetShown(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void GroundController::Awake() { Bind(); }

void GroundController::Bind() {
  engine::GameObject* self = gameObject();
  // Only empty references are looked up, so one assigned beforehand is kept.
  if (!springBg) springBg = self->Find("springBg");
  if (!autumnBg) autumnBg = self->Find("autumnBg");
  if (!yellowUi) yellowUi = self->Find("yellowUi");
  if (!GreenUi) GreenUi = self->Find("GreenUi");
  if (!blueUi) blueUi = self->Find("blueUi");
}

void GroundController::Refresh() {
  Bind();
  // Without a game state the ground is drawn as spring. The sets overlap: summer shows springBg,
  // autumnBg and yellowUi, while winter shows blueUi alone.
  const Weather season = GameManager::pdata ? GameManager::CurrentWeather() : Weather::spring;
  SetShown(springBg, season == Weather::spring || season == Weather::summer);
  SetShown(autumnBg, season != Weather::winter);
  SetShown(yellowUi, season == Weather::summer || season == Weather::autumn);
  SetShown(GreenUi, season == Weather::spring);
  SetShown(blueUi, season == Weather::winter);
}

std::string WeaherController::EffectFor(int month, int week) {
  switch (month) {
    case 3: return week <= 3 ? "greenLeaf" : "";
    case 4: return "rain";
    case 6:
    case 7: return "sunshine";
    case 9: return "yellowLeaf";
    // December week 2 gives "bigSnow" and week 3 "slowSnow", which carries on through the first
    // week of January.
    case 12: return week <= 2 ? "bigSnow" : "slowSnow";
    case 1: return week == 1 ? "slowSnow" : "";
    default: return "";
  }
}

void WeaherController::Awake() {
  Instance = this;
  Bind();
}

void WeaherController::OnDestroy() {
  // If another controller has already taken over Instance, destroying this one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void WeaherController::Bind() {
  if (bound_) return;
  // Binding runs once because it ends by hiding every effect; running it again would hide the one
  // on show.
  bound_ = true;
  engine::GameObject* self = gameObject();
  greenLeaf = self->Find("greenLeaf");
  rain = self->Find("rain");
  sunshine = self->Find("sunshine");
  yellowLeaf = self->Find("yellowLeaf");
  slowSnow = self->Find("slowSnow");
  bigSnow = self->Find("bigSnow");
  if (!ground) ground = self->GetComponentInChildren<GroundController>(true);
  // Every effect starts hidden; the date shows its own.
  for (engine::GameObject* e : {greenLeaf, rain, sunshine, yellowLeaf, slowSnow, bigSnow}) SetShown(e, false);
}

engine::GameObject* WeaherController::Effect(const std::string& name) const {
  if (name == "greenLeaf") return greenLeaf;
  if (name == "rain") return rain;
  if (name == "sunshine") return sunshine;
  if (name == "yellowLeaf") return yellowLeaf;
  if (name == "slowSnow") return slowSnow;
  if (name == "bigSnow") return bigSnow;
  return nullptr;
}

void WeaherController::Show(engine::GameObject* effect) {
  if (!effect) {
    SetShown(currentWeather, false);
    return;
  }
  if (effect == currentWeather) return;
  SetShown(currentWeather, false);
  currentWeather = effect;
  SetShown(currentWeather, true);
}

void WeaherController::Refresh() {
  Bind();
  if (ground) ground->Refresh();
  // The ground is already refreshed by now; without a date the effect is left as it was.
  if (!GameManager::pdata) return;
  const GameTime& t = GameManager::pdata->gameTime;
  Show(Effect(EffectFor(t.month, t.week)));
}

engine::GameObject* WeaherController::ShownEffect() const {
  // currentWeather can still name an effect that Show has hidden, so its active state is checked
  // too.
  return currentWeather && currentWeather->activeSelf() ? currentWeather : nullptr;
}
