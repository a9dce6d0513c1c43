#include "map/background/EnvironmentMono.h"

#include "core/rules/Const.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameManager.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const engine::Color kProp{0.36f, 0.56f, 0.30f, 1};
const engine::Color kPropWinter{0.80f, 0.86f, 0.90f, 1};

// A prop's picture is a one-tile canvas (4 x 4 world units) whose ground diamond fills its
// bottom half, so the diamond's centre, a quarter up, stands on the tile. A missing picture is
// a small labelled disc on the tile.
void FitProp(engine::SpriteRenderer& sprite) {
  if (sprite.missingArt()) {
    sprite.size = {1.2f, 1.2f};
    sprite.pivot = {0.5f, 0.5f};
  } else {
    sprite.size = {4, 4};
    sprite.pivot = {0.5f, 0.25f};
  }
}

}  // namespace

void EnvironmentMono::Init(std::shared_ptr<EnvironmentPropData> d) {
  data = std::move(d);
  if (!data) return;
  const bool winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  if (!render) render = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!render) render = gameObject()->AddComponent<engine::SpriteRenderer>();
  render->sprite = std::string(Const::EnviromentsPic) + std::string(data->id) + (winter ? "_w" : "");
  render->placeholder = engine::Placeholder::Disc;
  render->label = data->id;
  render->placeholderColor = winter ? kPropWinter : kProp;
  FitProp(*render);
  gameObject()->SetPosition(Dot::GetWorldPosByDot(data->pos, true));
  gameObject()->name = std::string(data->id) + data->pos.ToString();
}

std::string EnvironmentMono::Picture() const { return render ? render->sprite : std::string(); }
