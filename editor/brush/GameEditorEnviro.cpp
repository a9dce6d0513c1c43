/*
 * Paints and erases the scenario's scenery props and picks fitting styles for river and "tm"
 * props. The scenario's prop list is the lasting record, and goPool holds the view drawn on a
 * tile. Adding and deleting change both, while re-tiling rewrites records alone, so OnUpdate
 * follows it with a reload of the views. The pointer's tile and the buttons held drive it frame by
 * frame, and GameMapEditor::Instance must exist before the list is touched.
 */
#include "editor/brush/GameEditorEnviro.h"

#include <array>
#include <vector>

#include "core/rules/Const.h"
#include "core/state/DramaData.h"
#include "core/state/EnvironmentPropData.h"
#include "editor/EditorPointer.h"
#include "editor/GameMapEditor.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/background/EnvironmentMono.h"

using engine::Input;

GameEditorEnviro::GameEditorEnviro() : BanPrefabPath(std::string(Const::building2DFolderPath) + "EnviromentItem") {}

std::string GameEditorEnviro::CurrentId() const {
  return GameMapEditor::Instance ? GameMapEditor::Instance->CurrentEnvirId : std::string();
}

engine::serial::List<std::shared_ptr<EnvironmentPropData>>& GameEditorEnviro::EnviromentsData() {
  return GameMapEditor::Instance->Data->Enviroments.EnsureCreated();
}

void GameEditorEnviro::OnUpdate() {
  const Dot tile = editorinput::PointerTile();
  if (Input::GetMouseButton(2)) {
    // The button counts for as long as it is held, so this test keeps the next frame from adding
    // another prop here. The return also skips the other keys for this frame.
    if (goPool.count(tile)) return;
    AddOne(tile);
  }
  if (Input::GetMouseButton(1)) DeleteOne(tile);
  if (Input::GetKey("b") && Input::GetMouseButtonDown(1)) DeleteBiggerOne(tile);
  if (Input::GetKeyDown("r")) {
    ResetRiver();
    ReloadEnviro();
  }
  if (Input::GetKeyDown("t")) {
    ResetTm();
    ReloadEnviro();
  }
}

void GameEditorEnviro::ReloadEnviro() {
  for (auto& [tile, view] : goPool)
    if (view) engine::World::Destroy(view);
  // The pool must be empty before the props are drawn again, since InstanceGo skips a tile that
  // still has an entry.
  goPool.clear();
  for (const auto& prop : EnviromentsData().View())
    if (prop) InstanceGo(prop);
}

void GameEditorEnviro::InstanceGo(const std::shared_ptr<EnvironmentPropData>& d) {
  const Dot tile(d->pos.X, d->pos.Y);
  // One prop per tile is drawn: a second one on a drawn tile is skipped.
  if (goPool.count(tile)) {
    editorinput::ConsoleError("a second prop on " + tile.ToString() + " (" + std::string(d->id) + ") is not drawn");
    return;
  }
  engine::GameObject* view = engine::Templates::Instantiate(BanPrefabPath);
  if (!view) return;
  goPool[tile] = view;
  if (auto* mono = view->GetComponent<EnvironmentMono>()) mono->Init(d);
}

void GameEditorEnviro::AddOne(Dot d) {
  auto prop = std::make_shared<EnvironmentPropData>(CurrentId(), Dot(d.X, d.Y));
  EnviromentsData().Add(prop);
  InstanceGo(prop);
}

// A tile without a view is left alone, so DeleteBiggerOne may pass in empty tiles. Otherwise the
// first record found on the tile goes together with the view.
void GameEditorEnviro::DeleteOne(Dot d) {
  d = Dot(d.X, d.Y);
  auto it = goPool.find(d);
  if (it == goPool.end()) return;
  auto& list = EnviromentsData();
  const auto& items = list.View();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->pos == d) {
      list.RemoveAt(i);
      break;
    }
  engine::World::Destroy(it->second);
  goPool.erase(it);
}

void GameEditorEnviro::DeleteBiggerOne(Dot d) {
  for (const Dot& t : editorinput::AroundBig(d)) DeleteOne(t);
}

// The match is by substring: "river" finds "river1" and "river12" alike, so this tests the kind of
// a prop and not its style.
bool GameEditorEnviro::Contains(Dot d, const char* word) {
  for (const auto& prop : EnviromentsData().View())
    if (prop && prop->pos == d && prop->id.find(word) != std::string::npos) return true;
  return false;
}

bool GameEditorEnviro::ContainRiver(Dot d) { return Contains(d, "river"); }
bool GameEditorEnviro::ContainTm(Dot d) { return Contains(d, "tm"); }

namespace {

// Neighbour bits in the order of GameEditorEnviro::Style's array.
constexpr int E = 1, W = 2, S = 4, N = 8, SE = 16, SW = 32, NE = 64, NW = 128;

// set is the exact sum of neighbour bits; river and tm are the numbers Retile appends to the word.
struct StyleRow {
  int set;
  int river;
  int tm;
};

// Which neighbours hold the same kind, exactly, and the style each kind takes then.
constexpr std::array<StyleRow, 18> kRows{{
    {W | N | NW, 2, 2},
    {E | S | SE, 3, 3},
    {E | S | SE | NE, 3, 1},
    {E | W | N | NE | NW, 4, 4},
    {E | W | N | SE | NE | NW, 4, 1},
    {E | W | N | SW | NE | NW, 4, 1},
    {E | S | N | SE | NE, 5, 5},
    {E | S | N | SE | SW | NE, 5, 1},
    {E | S | N | SE | NE | NW, 5, 1},
    {W | S | N | SW | NW, 6, 6},
    {W | S | N | SE | SW | NW, 6, 1},
    {E | W | S | SE | SW | NW, 7, 1},
    {W | S | N | SW | NE | NW, 8, 8},
    {E | W | S | SE | SW, 9, 9},
    {E | W | S | SE | SW | NE, 10, 10},
    {E | W | S | N | SE | SW | NW, 11, 1},
    {W | S | N | SE | SW | NE | NW, 11, 11},
    {E | N | NE, 13, 13},
}};

}  // namespace

// Bit i of set stands for around[i]. Neighbours at W, N and NW give 2 + 8 + 128 = 138, the first
// row, hence style 2 for both kinds. E, S, SE and NE give 85, which is 3 for a river and 1 for tm.
int GameEditorEnviro::Style(const bool around[8], bool tm) {
  int set = 0;
  for (int i = 0; i < 8; ++i)
    if (around[i]) set |= 1 << i;
  // None at (x+1, y), (x, y+1) or (x+1, y-1): 12, whatever the others hold.
  if (!(set & (E | N | SE))) return 12;
  for (const StyleRow& row : kRows)
    if (row.set == set) return tm ? row.tm : row.river;
  // A combination without a row, such as all eight neighbours (255), takes style 1.
  return 1;
}

void GameEditorEnviro::Retile(const char* word, bool tm) {
  for (const auto& prop : EnviromentsData().View()) {
    if (!prop || prop->id.find(word) == std::string::npos) continue;
    const int x = prop->pos.X, y = prop->pos.Y;
    const Dot around[8] = {Dot(x + 1, y),     Dot(x - 1, y),     Dot(x, y - 1),     Dot(x, y + 1),
                           Dot(x + 1, y - 1), Dot(x - 1, y - 1), Dot(x + 1, y + 1), Dot(x - 1, y + 1)};
    bool holds[8];
    for (int i = 0; i < 8; ++i) holds[i] = Contains(around[i], word);
    // The new id still contains the word, so Contains answers the same for props later in the pass
    // and the result does not depend on list order.
    prop->id = std::string(word) + std::to_string(Style(holds, tm));
  }
}

void GameEditorEnviro::ResetRiver() { Retile("river", false); }
void GameEditorEnviro::ResetTm() { Retile("tm", true); }

// This drops the pointers without destroying the views.
void GameEditorEnviro::OnDestroy() { goPool.clear(); }
