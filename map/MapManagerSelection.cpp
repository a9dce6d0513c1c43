// Tile selection, the action menus and the HUD's cancel button.
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/services/ObjectPool.h"
#include "core/services/SoundManager.h"
#include "core/state/GameManager.h"
#include "core/state/MapItemData.h"
#include "engine/Template.h"
#include "map/InputHandler.h"
#include "map/MapBuildingClickUI.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/view/MapVirtualTile.h"

namespace {

constexpr const char* kVirtualTile = "virtualTile";

// Takes the tile's place on the map but a fixed z of -10, so the menu's depth does not depend on
// the tile.
engine::Vec3 MenuPosition(Dot d) {
  engine::Vec3 w = d.WorldPosition();
  return {w.x, w.y, -10};
}

}  // namespace

void MapManager::ActiveVirtualTile(const std::vector<Dot>& tiles, std::function<void(Dot)> onSelect) {
  // The tap handler is set before the pool is checked, so choosing a tile works even when no
  // markers can be shown. An empty onSelect is ignored.
  InputHandler::EnterClickEvent([onSelect = std::move(onSelect)](Dot t) {
    if (onSelect) onSelect(t);
  });
  if (!ObjectPool::Instance) return;
  auto fetched = ObjectPool::Instance->GetObjs(kVirtualTile, static_cast<int>(tiles.size()), false);
  // next only moves forward and skips objects that are already active, so no object marks two
  // tiles. If the pool gives too few, the remaining tiles go unmarked.
  std::size_t next = 0;
  for (const Dot& tile : tiles) {
    while (next < fetched.size() && fetched[next]->activeSelf()) ++next;
    if (next >= fetched.size()) break;
    engine::GameObject* go = fetched[next++];
    go->SetActive(true);
    if (auto* marker = go->GetComponent<MapVirtualTile>()) marker->Refresh(tile);
    // Kept so that HideVirtualTiles can hand exactly these objects back to the pool.
    virtualTiles.push_back(go);
  }
}

void MapManager::HideVirtualTiles() {
  GameManager::AlllowBuildingClick(true);
  // Markers destroyed in the meantime resolve to null and are left out; the list is emptied even
  // when there is no pool to return them to.
  std::vector<engine::GameObject*> shown;
  for (const engine::ObjectRef& r : virtualTiles)
    if (engine::GameObject* go = r.get()) shown.push_back(go);
  virtualTiles.clear();
  if (ObjectPool::Instance) ObjectPool::Instance->UnSpawnGo(shown);
}

// Only looks the menu up and returns null before its first use; MenuAt is the one that makes it.
MapBuildingClickUI* MapManager::BuildingClickUi() const {
  engine::GameObject* go = clickUi_.get();
  return go ? go->GetComponent<MapBuildingClickUI>() : nullptr;
}

namespace {

// The menu of this scene, made at `at` from its template on first use.
MapBuildingClickUI* MenuAt(engine::ObjectRef& ref, engine::Vec3 at) {
  // An existing menu is returned where it stands: `at` counts only when the menu is made.
  if (engine::GameObject* go = ref.get()) return go->GetComponent<MapBuildingClickUI>();
  engine::GameObject* go = engine::Templates::Instantiate(std::string(Const::building2DFolderPath) + "BuildingClickUI");
  if (!go) {
    DevelopHelper::LogError("the action menu template building2d/BuildingClickUI is missing");
    return nullptr;
  }
  go->SetPosition(at);
  auto* ui = go->GetComponent<MapBuildingClickUI>();
  if (!ui) {
    DevelopHelper::LogError("the action menu template carries no MapBuildingClickUI");
    return nullptr;
  }
  // Stored only once the component is found, so ref does not come to hold an object without a
  // menu.
  ref = go;
  ui->Init();
  return ui;
}

}  // namespace

void MapManager::OnBuildingClickShowUI(const ItemPtr& d, std::function<void(Dot)> ac) {
  if (!d) return;
  const engine::Vec3 at = MenuPosition(d->TilePosition);
  MapBuildingClickUI* ui = MenuAt(clickUi_, at);
  if (!ui) return;
  // MenuAt places only a new menu, so one left over from an earlier tile has to be moved here.
  ui->gameObject()->SetPosition(at);
  ui->Show(d, std::move(ac), nullptr);
}

void MapManager::OnBuildingClickShowUI(Dot d, const MapOperations& opeation, std::function<void()> cancelAction) {
  MapBuildingClickUI* ui = MenuAt(clickUi_, MenuPosition(d));
  if (!ui) return;
  // The click sounds only when there is a menu to show.
  SoundManager::Efm(EfmType::Click);
  ui->Show(d, opeation, std::move(cancelAction), "操作");
}

void MapManager::HideBuildingClickUi() {
  MapBuildingClickUI* ui = BuildingClickUi();
  // A menu already hidden is not hidden a second time.
  if (ui && !ui->isHide) ui->Hide();
}

void MapManager::RigisteCancelAction(std::function<void()> call) {
  MapHooks::rigisteCancelAction(std::move(call));
}

void MapManager::CloseCancelAction() {
  MapHooks::closeCancelAction();
}
