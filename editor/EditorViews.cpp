/*
 * Turns a building's game view into a still preview for the editors. Without a view nothing
 * happens; without a record only the picture is skipped, while overlays and ground are still
 * dressed.
 */
#include "editor/EditorViews.h"

#include "core/state/MapBuildingData.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingItemBg.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace editorviews {

void DressBuildingPreview(engine::GameObject* view, const std::shared_ptr<MapBuildingData>& record) {
  if (!view) return;
  // Hidden, the overlays also cost the pointer's test against the controls nothing.
  for (engine::Canvas* overlay : view->GetComponentsInChildren<engine::Canvas>(true))
    if (overlay->mode == engine::Canvas::Mode::World) overlay->gameObject()->SetActive(false);
  if (auto* item = view->GetComponent<BuildingItem>(); item && record) {
    // The record has to be in place before the refresh, which takes the picture from it.
    item->buildingData = record;
    item->RefreshWinterPic();
  }
  for (BuildingItemBg* ground : view->GetComponentsInChildren<BuildingItemBg>(true))
    if (auto* sprite = ground->GetComponent<engine::SpriteRenderer>()) sprite->sprite = ground->spring;
}

}  // namespace editorviews
