/*
 * Edits the area of one chosen totem tile by tile or by filling an outline, and shows areas as
 * coloured markers. The choice itself lives in GameMapEditor as CurrentTotem, while allPool keeps
 * the markers under each totem's Mid, so areas shown earlier stay visible when another totem is
 * chosen. Choosing a totem reloads its markers, which creates the pool entry that painting and
 * deleting need. From then on a change goes to the area list and to the markers together.
 */
#include "editor/brush/GameEditorTotemArea.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/rules/Const.h"
#include "core/state/DramaData.h"
#include "economy/totem/TotemData.h"
#include "editor/EditorPointer.h"
#include "editor/GameMapEditor.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

using engine::Input;

GameEditorTotemArea::GameEditorTotemArea() : dotPrefabPath(std::string(Const::EditorResPath) + "totemdot") {}

std::shared_ptr<TotemData> GameEditorTotemArea::TotemItemData() const {
  return GameMapEditor::Instance ? GameMapEditor::Instance->CurrentTotem : nullptr;
}

void GameEditorTotemArea::TotemItemData(std::shared_ptr<TotemData> t) { GameMapEditor::Instance->CurrentTotem = std::move(t); }

// Gives null both without a chosen totem and when that totem has no entry in allPool yet;
// ReloadMap makes the entry. The pointer stays usable while other totems are added, as a std::map
// does not move its elements.
GameEditorTotemArea::Markers* GameEditorTotemArea::Chosen() {
  auto totem = TotemItemData();
  if (!totem) return nullptr;
  auto it = allPool.find(totem->Mid);
  return it == allPool.end() ? nullptr : &it->second;
}

void GameEditorTotemArea::OnUpdate() {
  const Dot tile = editorinput::PointerTile();
  if (Input::GetKey("r") && Input::GetKeyDown("c")) ClearAllTotemParty();
  // Without a chosen totem the area chords and the mouse change nothing.
  Markers* chosen = Chosen();
  if (Input::GetKey("a") && Input::GetMouseButtonDown(2) && chosen) {
    if (chosen->count(tile)) return;
    Recursion(tile);
  }
  if (Input::GetKeyDown("l")) LoadALl();
  if (Input::GetKeyDown("p")) {
    editorinput::Console("ssss");
    PrintAllTotemName();
  }
  // Looked up again because LoadALl, just above, may have changed the chosen totem.
  chosen = Chosen();
  if (Input::GetMouseButton(2) && chosen) {
    if (chosen->count(tile)) return;
    AddOne(tile);
  }
  if (Input::GetMouseButton(1) && chosen) DeleteOne(tile);
  if (Input::GetMouseButton(0)) {
    for (const auto& item : GameMapEditor::Instance->Data->MapItemDatas.View()) {
      if (!item || item->TilePosition != tile) continue;
      if (auto totem = std::dynamic_pointer_cast<TotemData>(item)) Choose(totem);
      // The search ends at the first record on the tile, whether or not it is a totem.
      break;
    }
  }
}

// t must not be null. The choice is stored before ReloadMap runs, since ReloadMap and InstanceGo
// read the totem from there.
void GameEditorTotemArea::Choose(const std::shared_ptr<TotemData>& t) {
  TotemItemData(t);
  if (totemMid) totemMid->text = "mid:" + std::to_string(t->Mid);
  ReloadMap();
}

void GameEditorTotemArea::ReloadMap() {
  auto totem = TotemItemData();
  if (!totem) return;
  Markers& markers = allPool[totem->Mid];
  for (auto& [tile, view] : markers)
    if (view) engine::World::Destroy(view);
  // Without this, InstanceGo would take the old entries for drawn tiles and skip them.
  markers.clear();
  for (const Dot& d : totem->AffectArea().View()) InstanceGo(d);
}

void GameEditorTotemArea::InstanceGo(Dot d) {
  auto totem = TotemItemData();
  if (!totem) return;
  d = Dot(d.X, d.Y);
  Markers& markers = allPool[totem->Mid];
  if (markers.count(d)) return;  // an area naming a tile twice shows it once
  engine::GameObject* view = engine::Templates::Instantiate(dotPrefabPath);
  if (!view) return;
  engine::Vec3 p = Dot::GetWorldPosByDot(d, false);
  p.z = -1;
  view->SetPosition(p);
  const int mid = totem->Mid;
  // The tens of the Mid set red and the last digit sets green: Mid 12 gives 10/255 and 200/255.
  // Totems within the same ten therefore share their red.
  const engine::Color colour{static_cast<float>(mid / 10 * 10) / 255.0f, static_cast<float>(mid % 10 * 100) / 255.0f,
                             1.0f, 0.3f};
  if (auto* sprite = view->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->color = colour;
  markers[d] = view;
}

// The tile is appended with no test for a duplicate; OnUpdate and Recursion check before they
// call.
void GameEditorTotemArea::AddOne(Dot d) {
  auto totem = TotemItemData();
  if (!totem) return;
  totem->AffectArea().Add(Dot(d.X, d.Y));
  InstanceGo(d);
}

void GameEditorTotemArea::DeleteOne(Dot d) {
  Markers* markers = Chosen();
  if (!markers) return;
  d = Dot(d.X, d.Y);
  auto it = markers->find(d);
  if (it == markers->end()) return;
  auto& area = TotemItemData()->AffectArea();
  const auto& items = area.View();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == d) {
      area.RemoveAt(i);
      // Stopping here keeps the loop from indexing on through a list whose entries have just
      // shifted.
      break;
    }
  engine::World::Destroy(it->second);
  markers->erase(it);
}

bool GameEditorTotemArea::Recursion(Dot start) {
  auto totem = TotemItemData();
  if (!totem) return false;
  // The depth-first fill, walked with a stack of its own: each tile is taken, then its four
  // edge neighbours (x, y-1), (x-1, y), (x+1, y), (x, y+1) are filled from in that order.
  std::unordered_set<Dot, DotHash, DotEqual> in;
  // The set starts with the area's own tiles and later takes the visited ones, so a failed insert
  // means either outline or already seen. A start tile inside the area thus fills nothing and
  // returns true.
  for (const Dot& d : totem->AffectArea().View()) in.insert(Dot(d.X, d.Y));
  std::vector<Dot> order;
  struct Frame {
    Dot d;
    int next;
  };
  std::vector<Frame> stack;
  start = Dot(start.X, start.Y);
  if (in.insert(start).second) {
    order.push_back(start);
    stack.push_back({start, 0});
  }
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == 4) {
      stack.pop_back();
      continue;
    }
    // The tile is copied out and next is advanced before push_back, which may move the frames and
    // leave f dangling.
    const Dot d = f.d;
    // Diagonals are not followed, so an outline whose tiles touch only at corners still holds the
    // fill. With (5,4), (4,5), (6,5) and (5,6) in the area, a start at (5,5) adds that one tile.
    const Dot around[4] = {Dot(d.X, d.Y - 1), Dot(d.X - 1, d.Y), Dot(d.X + 1, d.Y), Dot(d.X, d.Y + 1)};
    const Dot n = around[f.next++];
    if (!in.insert(n).second) continue;
    if (static_cast<int>(order.size()) >= kFillLimit) {
      editorinput::ConsoleError("the fill from " + start.ToString() + " runs past " + std::to_string(kFillLimit) +
                                " tiles: is the area's outline closed? Nothing was filled.");
      return false;
    }
    order.push_back(n);
    stack.push_back({n, 0});
  }
  // Tiles are added only once the whole walk has ended, so a fill that hits the limit leaves the
  // area as it was.
  for (const Dot& d : order) AddOne(d);
  return true;
}

// Each totem is chosen in turn because the markers are drawn for the current choice; the last
// totem in the list stays chosen.
void GameEditorTotemArea::LoadALl() {
  for (const auto& item : GameMapEditor::Instance->Data->MapItemDatas.View())
    if (auto totem = std::dynamic_pointer_cast<TotemData>(item)) Choose(totem);
}

// This changes the records alone; no marker is redrawn.
void GameEditorTotemArea::ClearAllTotemParty() {
  for (const auto& item : GameMapEditor::Instance->Data->MapItemDatas.View())
    if (auto* totem = dynamic_cast<TotemData*>(item.get())) totem->SetPartyId(Const::WildTotemParyt);
}

void GameEditorTotemArea::PrintAllTotemName() {
  // A list for the developer log hook, which records nothing.
  std::vector<std::string> names;
  for (const auto& item : GameMapEditor::Instance->Data->MapItemDatas.View())
    if (auto* totem = dynamic_cast<TotemData*>(item.get())) names.push_back(std::string(totem->TotemName) + std::to_string(totem->Mid));
}

// The marker pointers are dropped here, not the markers themselves.
void GameEditorTotemArea::OnDestroy() { allPool.clear(); }
