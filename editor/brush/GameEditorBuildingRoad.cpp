/*
 * Edits roads and blocked tiles directly in the scenario data held by GameMapEditor, with one pool
 * of views per brush. Each OnUpdate polls keys and mouse buttons and changes the data list and the
 * pool together; the reload methods rebuild a pool from its list. The pools answer whether a tile
 * is taken, so they must match the lists before painting or erasing. GameMapEditor::Instance and
 * its Data have to be set before either brush is used.
 */
#include "editor/brush/GameEditorBuildingRoad.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/rules/Const.h"
#include "core/state/DramaData.h"
#include "economy/totem/TotemData.h"
#include "editor/EditorPointer.h"
#include "editor/GameMapEditor.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/background/Road.h"

using engine::Input;

namespace {

using Pool = std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>;

void DestroyAll(Pool& pool) {
  for (auto& [tile, view] : pool)
    if (view) engine::World::Destroy(view);
  // The pool must be emptied along with the views: InstanceGo treats a tile still listed as taken
  // and would not spawn it again.
  pool.clear();
}

// A marker or road cell at the tile's place on the ground, at depth z.
engine::GameObject* Cell(const std::string& path, Dot d, float z) {
  engine::GameObject* view = engine::Templates::Instantiate(path);
  if (!view) return nullptr;
  engine::Vec3 p = Dot::GetWorldPosByDot(d, false);
  p.z = z;
  view->SetPosition(p);
  return view;
}

// Removes the first entry equal to d (X and Y).
void RemoveFirst(engine::serial::List<Dot>& list, Dot d) {
  const auto& items = list.View();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == d) {
      // Stops right after the removal, because the entries behind it have moved and the loop's
      // index no longer fits.
      list.RemoveAt(i);
      return;
    }
}

}  // namespace

// ---- Roads.

GameEditorBuildingRoad::GameEditorBuildingRoad() : RoadPrefabPath(std::string(Const::building2DPath) + "road") {}

// Returns the scenario's own list, created on first use, so every change made through it is a
// change to the scenario data.
engine::serial::List<Dot>& GameEditorBuildingRoad::RoadData() { return GameMapEditor::Instance->Data->Roads.EnsureCreated(); }

void GameEditorBuildingRoad::OnUpdate() {
  const Dot tile = editorinput::PointerTile();
  // The plain right-button erase further down can run in the same frame; it finds no view if the
  // tile was already cleared here.
  if (Input::GetKey("b") && Input::GetMouseButtonDown(1)) DeleteBiggerOne(tile);
  if (Input::GetKey("q") && Input::GetKey("p")) {
    RoadData().Clear();
    // Clearing the list leaves the views standing; the reload is what removes them.
    ReloadRoad();
  }
  if (Input::GetKey("c") && Input::GetKeyDown("t")) {
    ClearAllRoadInPartyTotem();
    ReloadRoad();
  }
  if (Input::GetMouseButton(2)) {
    // A held button stops here once the tile has its road, which also skips the erase check for
    // that frame.
    if (RoadPool.count(tile)) return;
    AddOne(tile);
  }
  if (Input::GetMouseButton(1)) DeleteOne(tile);
}

void GameEditorBuildingRoad::ReloadRoad() {
  DestroyAll(RoadPool);
  for (const Dot& d : RoadData().View()) InstanceGo(d);
  // A second pass, since a piece can be joined correctly only after all the cells have been
  // spawned.
  for (const auto& [tile, view] : RoadPool) RefreshDot(tile);
}

void GameEditorBuildingRoad::InstanceGo(Dot d) {
  d = Dot(d.X, d.Y);
  if (RoadPool.count(d)) return;  // one cell per tile, however often the list names it
  if (engine::GameObject* view = Cell(RoadPrefabPath, d, static_cast<float>(Const::roadZPosition))) RoadPool[d] = view;
}

void GameEditorBuildingRoad::RefreshDot(Dot d) {
  auto it = RoadPool.find(Dot(d.X, d.Y));
  if (it == RoadPool.end()) return;
  auto* road = it->second->GetComponent<Road>();
  if (!road) return;
  // Neighbours are passed in the order X + 1, X - 1, Y - 1, Y + 1; a tile counts as road when it
  // has a view.
  road->Init(RoadPool.count(Dot(d.X + 1, d.Y)) > 0, RoadPool.count(Dot(d.X - 1, d.Y)) > 0,
             RoadPool.count(Dot(d.X, d.Y - 1)) > 0, RoadPool.count(Dot(d.X, d.Y + 1)) > 0);
}

void GameEditorBuildingRoad::AddOne(Dot d) {
  d = Dot(d.X, d.Y);
  RoadData().Add(d);
  InstanceGo(d);
  // The four neighbours are redone too, as each may now join the new tile; RefreshDot ignores
  // those without a road.
  RefreshDot(d);
  RefreshDot(Dot(d.X, d.Y - 1));
  RefreshDot(Dot(d.X - 1, d.Y));
  RefreshDot(Dot(d.X + 1, d.Y));
  RefreshDot(Dot(d.X, d.Y + 1));
}

// Works only on tiles that have a view. The list entry goes first, then the view, and the pool
// entry last because the iterator is still needed to reach the view.
void GameEditorBuildingRoad::DeleteOne(Dot d) {
  d = Dot(d.X, d.Y);
  auto it = RoadPool.find(d);
  if (it == RoadPool.end()) return;
  RemoveFirst(RoadData(), d);
  editorinput::Console("删除了 ：" + d.ToString());
  engine::World::Destroy(it->second);
  RoadPool.erase(it);
}

void GameEditorBuildingRoad::DeleteBiggerOne(Dot d) {
  for (const Dot& t : editorinput::AroundBig(d)) DeleteOne(t);
}

// Keeps the roads inside the affected area of totems whose party is Const::WildTotemParyt and
// deletes the others. With such an area covering (1, 1) and (1, 2), roads on (1, 1) and (5, 5)
// leave only (1, 1). If no totem matches, every road is outside.
void GameEditorBuildingRoad::ClearAllRoadInPartyTotem() {
  Pool wild;
  for (const auto& item : GameMapEditor::Instance->Data->MapItemDatas.View()) {
    auto* totem = dynamic_cast<TotemData*>(item.get());
    if (!totem || totem->PartyId() != Const::WildTotemParyt) continue;
    // The map serves as a set of tiles: only its keys matter, so the values stay null.
    for (const Dot& d : totem->AffectArea().View()) wild[Dot(d.X, d.Y)] = nullptr;
  }
  // Collected first and deleted afterwards, because DeleteOne removes entries from the very list
  // this loop walks.
  std::vector<Dot> outside;
  for (const Dot& d : RoadData().View())
    if (!wild.count(Dot(d.X, d.Y))) outside.push_back(d);
  for (const Dot& d : outside) DeleteOne(d);
}

// Only forgets the pointers; the views are not destroyed from here.
void GameEditorBuildingRoad::OnDestroy() { RoadPool.clear(); }

// ---- Blocked tiles.

GameEditorBan::GameEditorBan() : BanPrefabPath(std::string(Const::EditorResPath) + "bandot") {}

engine::serial::List<Dot>& GameEditorBan::BanDotsData() { return GameMapEditor::Instance->Data->BanDots.EnsureCreated(); }

void GameEditorBan::OnUpdate() {
  const Dot tile = editorinput::PointerTile();
  if (Input::GetKey("b") && Input::GetMouseButtonDown(1)) DeleteBiggerOne(tile);
  if (Input::GetKeyDown("p")) PrintAllPartyTotem();
  if (Input::GetMouseButton(2)) {
    // As with roads, a tile that already has a marker ends the frame's handling, so holding the
    // button adds it once.
    if (goPool.count(tile)) return;
    AddOne(tile);
  }
  if (Input::GetMouseButton(1)) DeleteOne(tile);
}

void GameEditorBan::ReloadBanDot() {
  editorinput::ConsoleError("xxx");
  DestroyAll(goPool);
  for (const Dot& d : BanDotsData().View()) InstanceGo(d);
}

void GameEditorBan::InstanceGo(Dot d) {
  d = Dot(d.X, d.Y);
  // A tile listed more than once still gets a single marker.
  if (goPool.count(d)) return;
  if (engine::GameObject* view = Cell(BanPrefabPath, d, -1)) {
    view->SetActive(true);
    goPool[d] = view;
  }
}

void GameEditorBan::AddOne(Dot d) {
  d = Dot(d.X, d.Y);
  BanDotsData().Add(d);
  InstanceGo(d);
}

void GameEditorBan::DeleteOne(Dot d) {
  d = Dot(d.X, d.Y);
  auto it = goPool.find(d);
  if (it == goPool.end()) return;
  RemoveFirst(BanDotsData(), d);
  engine::World::Destroy(it->second);
  goPool.erase(it);
}

// Tiles of the wider area without a marker are passed over by DeleteOne, so the area need not be
// fully blocked.
void GameEditorBan::DeleteBiggerOne(Dot d) {
  for (const Dot& t : editorinput::AroundBig(d)) DeleteOne(t);
}

// Groups totem names by party id, then lists the parties that own none. Totems A and C of party p1
// and B of p2 print as "p1:A,C," and "p2:B," on lines of their own, followed by "no totems" and
// the names of the remaining parties.
void GameEditorBan::PrintAllPartyTotem() {
  const DramaData& data = *GameMapEditor::Instance->Data;
  // Keeps the ids in the order they are first met, which the map, sorted by key, would lose.
  std::vector<std::string> order;
  std::map<std::string, std::string> names;
  for (const auto& item : data.MapItemDatas.View()) {
    auto* totem = dynamic_cast<TotemData*>(item.get());
    if (!totem) continue;
    const std::string pid = totem->PartyId();
    // Has to come before the next line, whose lookup creates the entry and would make every id
    // look already known.
    if (!names.count(pid)) order.push_back(pid);
    names[pid] += std::string(totem->TotemName) + ",";
  }
  std::string line;
  for (const std::string& pid : order) line += pid + ":" + names[pid] + "\n";
  line += "no totems";
  for (const auto& party : data.Parties.View())
    if (party && !names.count(party->PartyId)) line += party->Name() + ",";
  editorinput::ConsoleError(line);
}

void GameEditorBan::OnDestroy() { goPool.clear(); }
