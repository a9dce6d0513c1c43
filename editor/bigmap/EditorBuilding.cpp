/*
 * Keeps the building layer as two parallel stores: buildingsData holds the records that are saved,
 * buildingPool the view on each tile. Loading turns file lines into records and then spawns their
 * views; painting and erasing change both stores under the pointer. Saving writes the records as
 * text to the layer file and then to the copy. Once the tool is passive both stores are emptied,
 * so each activation starts again from the file.
 */
#include "editor/bigmap/EditorBuilding.h"

#include <algorithm>

#include "core/rules/Const.h"
#include "core/state/MapBuildingData.h"
#include "editor/EditorViews.h"
#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/LayerFile.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "editor/panels/GameEditorWidgets.h"

using engine::Input;

namespace {

// Every building the brush makes starts from this placeholder and then takes its template id.
constexpr const char* kPlaceholderId = "错误示范";

std::shared_ptr<MapBuildingData> NewRecord(Dot d, const std::string& templateId) {
  auto md = std::make_shared<MapBuildingData>(kPlaceholderId, 1);
  md->TilePosition = Dot(d.X, d.Y);
  md->PrefabId = templateId;
  md->Lv = 1;
  return md;
}

}  // namespace

EditorBuilding::EditorBuilding() : buildingPath(Const::building2DPath) {}

std::string EditorBuilding::GetPath() {
  return engine::Paths::StreamingAssetsPath().string() + "/DramaBuilding/building" + BigMapEditor::CurrentDramaId() + ".txt";
}

std::string EditorBuilding::GetResPath() {
  return engine::Paths::PersistentDataPath().string() + "/Resources/Files/DramaBuilding/" + BigMapEditor::CurrentDramaId() + ".txt";
}

engine::GameObject* EditorBuilding::SpawnBuilding(const std::string& templateId, Dot d,
                                                  const std::shared_ptr<MapBuildingData>& data) {
  // The tile is rebuilt from X and Y alone. Depth grows with X + Y, so a building on (3, 4) stands
  // at z 0.7 and one on (4, 4) at 0.8.
  const Dot tile(d.X, d.Y);
  engine::GameObject* view = Spawn(buildingPath + templateId, tile, (tile.X + tile.Y) * 0.1f);
  // A template that cannot be spawned gives no view; callers then keep the record without a pool
  // entry.
  if (!view) return nullptr;
  editorviews::DressBuildingPreview(view, data);
  return view;
}

void EditorBuilding::LoadFile() {
  buildingsData.clear();
  const std::string path = GetPath();
  auto lines = ReadLayer(path, "building");
  if (!lines) return;
  for (const layerfile::Cells& cells : *lines) {
    int x = 0, y = 0;
    // The size test comes first, so a short line is rejected before its cells are indexed. The
    // line "4,7,hut" gives a record on (4, 7) with template id hut; cells after the third are
    // ignored.
    if (cells.size() < 3 || !editorwidgets::ParseInt(cells[0], x) || !editorwidgets::ParseInt(cells[1], y)) {
      LogError("building file " + path + ": a line that is not X,Y,template left out");
      continue;
    }
    const Dot tile(x, y);
    // One building per tile: a later line for a tile already held is left out.
    if (std::any_of(buildingsData.begin(), buildingsData.end(), [&](const auto& b) { return b->TilePosition == tile; })) {
      LogError("building file " + path + ": a second building on " + tile.ToString() + " left out");
      continue;
    }
    buildingsData.push_back(NewRecord(tile, cells[2]));
  }
  // Views are made from the accepted records only, after the whole file is parsed, so rejected
  // lines leave nothing on the map.
  for (const auto& b : buildingsData) {
    const Dot tile(b->TilePosition.X, b->TilePosition.Y);
    if (engine::GameObject* view = SpawnBuilding(std::string(b->PrefabId), tile, b)) buildingPool[tile] = view;
  }
}

std::string EditorBuilding::Text() const {
  std::vector<std::string> records;
  for (const auto& b : buildingsData)
    records.push_back(std::to_string(b->TilePosition.X) + "," + std::to_string(b->TilePosition.Y) + "," +
                      std::string(b->PrefabId));
  return layerfile::Join(records);
}

void EditorBuilding::SaveFile() {
  // The copy is attempted only when the layer file itself was written, so a failed save does not
  // leave the copy ahead of it.
  if (WriteLayer(GetPath(), Text(), "building save success!", "building file")) CopyFile(GetResPath());
}

void EditorBuilding::CopyFile(const std::string& path) { WriteLayer(path, Text(), "拷贝建筑文件到res!", "building copy"); }

void EditorBuilding::OnActiveUpdate() {
  // Q with the left button has no action.
  if (Input::GetMouseButton(2)) {
    const Dot tile = PointerTile();
    // The button state is polled every frame, so this test stops a held button from stacking
    // records on one tile. The return also skips the erase check below for that frame.
    if (std::any_of(buildingsData.begin(), buildingsData.end(), [&](const auto& b) { return b->TilePosition == tile; }))
      return;
    AddOne(tile, NewRecord(tile, CurrentItem));
  }
  if (Input::GetMouseButton(1)) DeleteOne(PointerTile());
}

// Does not test whether the tile is taken; the caller has to, or the tile would get a second
// record. The template comes from CurrentItem, not from the record passed in, so the two must
// agree.
void EditorBuilding::AddOne(Dot d, std::shared_ptr<MapBuildingData> data) {
  const Dot tile(d.X, d.Y);
  buildingsData.push_back(data);
  // The view is of the brush's template, as the record is.
  if (engine::GameObject* view = SpawnBuilding(CurrentItem, tile, data)) buildingPool[tile] = view;
}

// The view decides whether there is something to erase: a tile without a pool entry returns before
// the records are searched.
void EditorBuilding::DeleteOne(Dot d) {
  const Dot tile(d.X, d.Y);
  auto view = buildingPool.find(tile);
  if (view == buildingPool.end()) return;
  auto it = std::find_if(buildingsData.begin(), buildingsData.end(), [&](const auto& b) { return b->TilePosition == tile; });
  if (it != buildingsData.end()) buildingsData.erase(it);
  if (view->second) engine::World::Destroy(view->second);
  buildingPool.erase(view);
}

// Runs after the save in OnPassive. LoadFile clears only the records, so the views have to be
// destroyed here.
void EditorBuilding::AfterPassive() {
  DestroyViews(buildingPool);
  buildingsData.clear();
}
