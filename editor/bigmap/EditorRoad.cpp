/*
 * Keeps the road layer as records in roadData and views in roadPool, and picks each view's piece
 * from its four neighbours. The first activation reads the file and spawns the views; later ones
 * reuse what is in memory, because nothing is dropped when the tool goes passive. Painting or
 * erasing changes both stores and then re-tiles the tile and its sides. Saving writes the layer
 * file first and its copy second.
 */
#include "editor/bigmap/EditorRoad.h"

#include <algorithm>

#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/LayerFile.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "editor/panels/GameEditorWidgets.h"

using engine::Input;

void EditorRoad::OnActive(const std::function<void(const EditorButtonList&)>& refresh) {
  EditorBase::OnActive(refresh);
  // Must follow the base call, which loads the layer: a piece can be joined only once all its
  // neighbours are in roadPool.
  RefreshAll();
}

std::string EditorRoad::GetPath() {
  return engine::Paths::StreamingAssetsPath().string() + DeveloperFileLoader::roadfileName +
         BigMapEditor::CurrentDramaId() + ".txt";
}

std::string EditorRoad::GetResourcesPath() {
  return engine::Paths::PersistentDataPath().string() + "/Resources/Files/DramaRoad/" + BigMapEditor::CurrentDramaId() + ".txt";
}

void EditorRoad::LoadFile() {
  if (roadData) return;  // read once per life of the tool
  // Created before the read, so a missing or empty file also counts as loaded and later
  // activations do not read again.
  roadData.emplace();
  const std::string path = GetPath();
  auto lines = ReadLayer(path, "road");
  if (!lines) return;
  for (const layerfile::Cells& cells : *lines) {
    RoadData r;
    // The line "2,3,1" gives a road on (2, 3) with style 1. The size test guards the indexing that
    // follows it.
    if (cells.size() < 3 || !editorwidgets::ParseInt(cells[0], r.x) || !editorwidgets::ParseInt(cells[1], r.y) ||
        !editorwidgets::ParseInt(cells[2], r.style)) {
      LogError("road file " + path + ": a line that is not x,y,style left out");
      continue;
    }
    // One road per tile: a later line for a tile already held is left out.
    if (std::any_of(roadData->begin(), roadData->end(), [&](const RoadData& o) { return o.DotEqual(r.Tile()); })) {
      LogError("road file " + path + ": a second road on " + r.Tile().ToString() + " left out");
      continue;
    }
    roadData->push_back(r);
  }
  // Views are spawned unjoined here, at depth (x + y) * 0.1, which is 0.5 for (2, 3).
  for (const RoadData& r : *roadData)
    if (engine::GameObject* view = Spawn(roadPath, r.Tile(), (r.x + r.y) * 0.1f)) roadPool[r.Tile()] = view;
}

// A layer that was never created gives an empty text, the same as a layer with no roads.
std::string EditorRoad::Text() const {
  std::vector<std::string> records;
  if (roadData)
    for (const RoadData& r : *roadData)
      records.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.style));
  return layerfile::Join(records);
}

void EditorRoad::SaveFile() {
  if (WriteLayer(GetPath(), Text(), "道路文件储存成功!", "road file")) CopyToResources(GetResourcesPath());
}

void EditorRoad::CopyToResources(const std::string& path) {
  WriteLayer(path, Text(), "拷贝道路文件到resouce成功!", "road copy");
}

void EditorRoad::OnActiveUpdate() {
  const Dot tile = PointerTile();
  if (Input::GetMouseButton(2)) {
    if (!roadData) roadData.emplace();
    // Keeps a held button from adding the same tile every frame; the test looks at the views, not
    // at the records.
    if (CheckContainRoad(tile)) return;
    AddOne(tile, RoadData(tile, 1));
    // The new road changes the shape of its neighbours as well as its own, so all five tiles are
    // redone.
    RefreshAroundRoad(tile);
  }
  if (Input::GetMouseButton(1) && CheckContainRoad(tile)) {
    DeleteOne(tile);
    // The erased tile no longer has a view and is skipped by Retile; its four neighbours lose
    // their joint to it.
    RefreshAroundRoad(tile);
  }
}

void EditorRoad::AddOne(Dot d, RoadData road) {
  const Dot tile(d.X, d.Y);
  if (!roadData) roadData.emplace();
  roadData->push_back(road);
  if (engine::GameObject* view = Spawn(roadPath, tile, (tile.X + tile.Y) * 0.1f)) roadPool[tile] = view;
}

void EditorRoad::DeleteOne(Dot d) {
  if (!roadData) return;
  const Dot tile(d.X, d.Y);
  auto it = std::find_if(roadData->begin(), roadData->end(), [&](const RoadData& r) { return r.DotEqual(tile); });
  if (it == roadData->end()) return;
  roadData->erase(it);
  auto view = roadPool.find(tile);
  if (view == roadPool.end()) return;
  if (view->second) engine::World::Destroy(view->second);
  roadPool.erase(view);
}

bool EditorRoad::CheckContainRoad(Dot d) const { return roadPool.count(Dot(d.X, d.Y)) > 0; }

// Does nothing for a tile without a view or a view without a Road component, so callers may pass
// any neighbour. Init takes the neighbours in the order X + 1, X - 1, Y - 1, Y + 1.
void EditorRoad::Retile(Dot d) {
  auto it = roadPool.find(Dot(d.X, d.Y));
  if (it == roadPool.end() || !it->second) return;
  auto* road = it->second->GetComponent<Road>();
  if (!road) return;
  road->Init(CheckContainRoad(Dot(d.X + 1, d.Y)), CheckContainRoad(Dot(d.X - 1, d.Y)),
             CheckContainRoad(Dot(d.X, d.Y - 1)), CheckContainRoad(Dot(d.X, d.Y + 1)));
}

void EditorRoad::RefreshAll() {
  // Safe to iterate directly, since Retile looks tiles up without adding or removing pool entries.
  for (const auto& [tile, view] : roadPool) Retile(tile);
}

void EditorRoad::RefreshAroundRoad(Dot d) {
  Retile(d);
  Retile(Dot(d.X + 1, d.Y));
  Retile(Dot(d.X - 1, d.Y));
  Retile(Dot(d.X, d.Y - 1));
  Retile(Dot(d.X, d.Y + 1));
}
