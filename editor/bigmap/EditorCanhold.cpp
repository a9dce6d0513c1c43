/*
 * Edits a set of tiles, kept in canholdData in the order they were added, with a marker view in
 * canholdPool for those painted in this activation. Loading fills the set alone, painting adds
 * tile and marker, and erasing removes whichever of the two exist. Saving writes one "X,Y" record
 * per tile, after which the passive step drops both stores.
 */
#include "editor/bigmap/EditorCanhold.h"

#include <algorithm>

#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/LayerFile.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/ui/UiJson.h"
#include "editor/panels/GameEditorWidgets.h"

using engine::Input;

void EditorCanhold::Configure(const nlohmann::json& settings) {
  EditorBase::Configure(settings);
  markerPath = engine::uijson::ReadString(settings, "marker", markerPath);
}

std::string EditorCanhold::GetPath() {
  return engine::Paths::StreamingAssetsPath().string() + "/DramaPlaceCanhold/canhold" + BigMapEditor::CurrentDramaId() + ".txt";
}

// Linear search by X and Y; LoadFile and AddOne both rely on it to keep each tile in the list
// once.
bool EditorCanhold::Holds(Dot d) const {
  return std::find(canholdData.begin(), canholdData.end(), Dot(d.X, d.Y)) != canholdData.end();
}

void EditorCanhold::LoadFile() {
  canholdData.clear();
  const std::string path = GetPath();
  auto lines = ReadLayer(path, "canhold");
  if (!lines) return;
  for (const layerfile::Cells& cells : *lines) {
    int x = 0, y = 0;
    if (cells.size() < 2 || !editorwidgets::ParseInt(cells[0], x) || !editorwidgets::ParseInt(cells[1], y)) {
      LogError("canhold file " + path + ": a line that is not X,Y left out");
      continue;
    }
    // A repeated tile is dropped without a message, as it carries no further data that could be
    // lost.
    if (!Holds(Dot(x, y))) canholdData.emplace_back(x, y);
  }
}

void EditorCanhold::SaveFile() {
  std::vector<std::string> records;
  for (const Dot& d : canholdData) records.push_back(std::to_string(d.X) + "," + std::to_string(d.Y));
  WriteLayer(GetPath(), layerfile::Join(records), "canhold save success!", "canhold file");
}

void EditorCanhold::OnActiveUpdate() {
  if (Input::GetKey("q") && Input::GetMouseButton(0)) oneKeyCanhondHelp = 0;
  if (Input::GetMouseButton(2)) AddOne(PointerTile());
  if (Input::GetMouseButton(1)) Delete(PointerTile());
  // F2 has no action.
}

void EditorCanhold::AddOne(Dot d) {
  const Dot tile(d.X, d.Y);
  // A held button calls this every frame, so a tile already in the set must change nothing.
  if (Holds(tile)) return;
  canholdData.push_back(tile);
  // All markers share one fixed depth, unlike buildings and roads, whose depth follows the tile.
  if (engine::GameObject* marker = Spawn(markerPath, tile, -10)) canholdPool[tile] = marker;
}

void EditorCanhold::Delete(Dot d) {
  const Dot tile(d.X, d.Y);
  auto it = std::find(canholdData.begin(), canholdData.end(), tile);
  if (it == canholdData.end()) return;
  canholdData.erase(it);
  auto marker = canholdPool.find(tile);
  // A tile read from the file has no marker, so its removal ends here with the data already
  // updated.
  if (marker == canholdPool.end()) return;
  if (marker->second) engine::World::Destroy(marker->second);
  canholdPool.erase(marker);
}

void EditorCanhold::AfterPassive() {
  DestroyViews(canholdPool);
  canholdData.clear();
}
