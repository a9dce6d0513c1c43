/*
 * Puts a seasonal picture under a building: Configure loads four paths, and Refresh copies the one
 * for the current season onto the SpriteRenderer of the same object, doing nothing if there is
 * none.
 */
#include "economy/building/BuildingItemBg.h"

#include <nlohmann/json.hpp>

#include "core/services/Util.h"
#include "core/ui/UiBind.h"
#include "engine/render/SpriteRenderer.h"

void BuildingItemBg::Configure(const nlohmann::json& s) {
  uibind::Read(s, "spring", spring);
  uibind::Read(s, "summer", summer);
  uibind::Read(s, "autumn", autumn);
  uibind::Read(s, "winter", winter);
}

void BuildingItemBg::Refresh() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  switch (Util::GetWeather()) {
    case 1: sprite->sprite = spring; break;
    case 2: sprite->sprite = summer; break;
    case 3: sprite->sprite = autumn; break;
    case 4: sprite->sprite = winter; break;
    default: break;
  }
}
