/*
 * Places, deletes and bulk-edits the buildings of the scenario, and draws their views, totem links
 * and party markers. A painted building becomes one main record plus a side record for each
 * further tile it covers. All of them go into the scenario's list and GameMapEditor's Index, which
 * must change together, while BuildingPool holds a view for the main tile alone. Deleting starts
 * from such a view and follows the main record's Mid to its sides. The bulk chords gather tiles
 * first and then delete through the same path, or change record fields in place.
 */
#include "editor/brush/GameMapEditorBuildingSet.h"

#include <algorithm>

#include "core/goods/WareHouseData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "core/state/IdCounter.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingItemBg.h"
#include "economy/house/HouseData.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/totem/TotemData.h"
#include "editor/EditorPointer.h"
#include "editor/EditorViews.h"
#include "editor/GameMapEditor.h"
#include "editor/panels/GameEditorBuildingMsgPage.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/walls/BuildingWallBase.h"
#include "military/walls/WallData.h"

using engine::Input;

// The renderer is looked up on the first call and kept, so later calls only swap the sprite path.
// shown is set even when no renderer is found.
void GameEditorTotemPartyIcon::Refresh(const std::string& partyID) {
  shown = std::string(Const::enemyTexture) + partyID;
  if (!img) img = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (img) img->sprite = shown;
}

GameMapEditorBuildingSet::GameMapEditorBuildingSet() : buildingPrefabPath(Const::building2DPath) {}

engine::serial::List<std::shared_ptr<MapItemData>>& GameMapEditorBuildingSet::BuildingsData() {
  return GameMapEditor::Instance->Data->MapItemDatas.EnsureCreated();
}

// Null without an editor or a chosen item; PaintAt then does nothing.
std::shared_ptr<MapBuildingData> GameMapEditorBuildingSet::CurrentItem() const {
  return GameMapEditor::Instance ? GameMapEditor::Instance->CurrentMapItem : nullptr;
}

namespace {

// The first record of the list on tile d (X and Y compared).
std::shared_ptr<MapItemData> FirstOnTile(const engine::serial::List<std::shared_ptr<MapItemData>>& list, Dot d) {
  for (const auto& item : list.View())
    if (item && item->TilePosition == d) return item;
  return nullptr;
}

// A record for the console: its template and its template's name.
std::string Described(const MapItemData& item) { return " " + std::string(item.PrefabId) + " " + item.Name(); }

}  // namespace

void GameMapEditorBuildingSet::OnUpdate() {
  const Dot tile = editorinput::PointerTile();
  // 1 to 8: the chords, which work over the controls too.
  if (Input::GetKey("b") && Input::GetMouseButtonDown(1)) DeleteBiggerOne(tile);
  if (Input::GetKey("d") && Input::GetKeyDown("t")) {
    ClearAllMapItemInSelectTotem();
    editorinput::Console("clear...ClearAllMapItemInSelectTotem.");
    // Returning here leaves out the other chords and the mouse for this frame.
    return;
  }
  if (Input::GetKeyDown("o")) DrawTotemConnection();
  if (Input::GetKeyDown("2")) RefreshTotemParty();
  if (Input::GetKey("c") && Input::GetKeyDown("t")) {
    editorinput::Console("clear....");
    ClearAllBuildingInWildTotem();
    editorinput::Console("clear....down");
  }
  if (Input::GetKey("c") && Input::GetKeyDown("l")) {
    editorinput::Console("clear....");
    ClearAllAssetInAllTotemWarehouse();
    editorinput::Console("clear....down");
  }
  if (Input::GetKey("l") && Input::GetKeyDown("v")) {
    editorinput::Console("set lv....");
    SetAllBuildingLvSameTotem();
    editorinput::Console("set....down");
  }
  if (Input::GetKey("c") && Input::GetKeyDown("m")) {
    editorinput::Console("clear....");
    ClearAllBuilding();
    editorinput::Console("clear....down");
  }
  // Only this brush leaves the mouse to the controls under it.
  if (editorinput::PointerOverUi()) return;
  if (Input::GetMouseButton(2)) {
    const auto& index = GameMapEditor::Instance->Index;
    // Both tests are needed: the index also knows side tiles, which have no view, while the pool
    // knows what is drawn. Since the button counts while held, they also stop a drag from stacking
    // buildings on one tile.
    if (index.HoldsTile(tile) || BuildingPool.count(tile)) return;
    PaintAt(tile);
  }
  // After the b chord above has emptied this tile, the call finds no view and returns.
  if (Input::GetMouseButton(1)) DeleteOne(tile);
  if (Input::GetMouseButton(0) && BuildingPool.count(tile)) {
    if (auto first = FirstOnTile(BuildingsData(), tile); first && BuildingDetail) BuildingDetail->Refresh(first);
  }
}

// The chosen item serves as a pattern: a new record is made from it and gets its own tile, id,
// level 1 and unflipped state. The tile must be set before AddOne, which takes the position from
// the record.
void GameMapEditorBuildingSet::PaintAt(Dot t) {
  std::shared_ptr<MapBuildingData> current = CurrentItem();
  if (!current) return;
  std::shared_ptr<MapBuildingData> record = DataConstructor::NewBuildingRecord(*current);
  // A kind without a record class (trees' kind aside: UnFilish, Enemy, river, ...) places nothing.
  if (!record) return;
  auto info = record->Information();
  if (!info) return;
  record->TilePosition = t;
  record->Mid = GetMid(info->Type);
  record->IsFlip = false;
  record->Lv = 1;
  AddOne(t, record);
}

// The unnamed Dot is ignored; the place comes from data->TilePosition. data must not be null.
void GameMapEditorBuildingSet::AddOne(Dot, std::shared_ptr<MapBuildingData> data) {
  auto info = data->Information();
  if (!info) return;
  const Dot d = data->TilePosition;
  // Intended: the id the caller gave is replaced, so the kind's counter moves twice.
  data->Mid = GetMid(info->Type);
  SetBuildingIn(data, true);
  // A building reaches from its main tile towards lower X and Y, and a non-zero flag claims the
  // tile beside it. At (10,10) with p2, p3 and p4 set and the rest zero, the sides are (10,9),
  // (9,10) and (9,9), a block of two by two.
  const std::pair<int, Dot> sides[] = {{info->p2, Dot(d.X, d.Y - 1)},      {info->p3, Dot(d.X - 1, d.Y)},
                                       {info->p4, Dot(d.X - 1, d.Y - 1)},  {info->p22, Dot(d.X, d.Y - 2)},
                                       {info->p33, Dot(d.X - 2, d.Y)},     {info->p42, Dot(d.X - 1, d.Y - 2)},
                                       {info->p43, Dot(d.X - 2, d.Y - 1)}, {info->p9, Dot(d.X - 2, d.Y - 2)}};
  for (const auto& [flag, tile] : sides) {
    if (flag == 0) continue;
    // A side has an id of its own and is tied to the building through the main record's Mid, which
    // DeleteOne compares with MainMid.
    auto side = std::make_shared<MapBuildingData>(info->PrefabID, tile, GetMid(info->Type), true, data->Mid);
    SetBuildingIn(side, false);
  }
  InstanceGo(data);
}

// The list receives the clone, not the record passed in, so later changes to data do not reach the
// list through this call. The index is given the same clone, which keeps both in step. The bool
// has no effect.
void GameMapEditorBuildingSet::SetBuildingIn(const std::shared_ptr<MapBuildingData>& data, bool) {
  std::shared_ptr<MapItemData> copy = Util::CloneObject(std::shared_ptr<MapItemData>(data));
  if (!copy) return;
  BuildingsData().Add(copy);
  GameMapEditor::Instance->Index.Add(*copy);
}

// Ids are the kind's base plus a running count kept in the scenario under the kind's name; a kind
// met for the first time starts at 0. Nothing here lowers a count, so deleting a building does not
// give its number back.
int GameMapEditorBuildingSet::GetMid(BuildingType md) {
  DramaData& data = *GameMapEditor::Instance->Data;
  auto& counters = data.IdSpwaner.EnsureCreated();
  const std::string name = BuildingTypeName(md);
  std::shared_ptr<IdCounter> counter;
  for (const auto& c : counters.View())
    if (c && c->Type == name) {
      counter = c;
      break;
    }
  if (!counter) {
    counter = std::make_shared<IdCounter>(name, 0);
    counters.Add(counter);
  }
  const auto& index = GameMapEditor::Instance->Index;
  // The kinds of base 0 share one range, and a loaded file may hold any id: an id some record
  // holds is passed over.
  int mid = 0;
  // The count moves at least once. With a base of 1000, a count of 7 and 1008 already held, it
  // goes to 9 and 1009 is returned.
  do {
    ++counter->NowCount;
    mid = Const::GetMidTitle(md) + counter->NowCount;
  } while (index.HoldsMid(mid));
  return mid;
}

// Draws a record without touching the list or the index. A tile that already has a view keeps it,
// and the newcomer is reported.
void GameMapEditorBuildingSet::InstanceGo(const std::shared_ptr<MapItemData>& data) {
  const Dot tile(data->TilePosition.X, data->TilePosition.Y);
  if (BuildingPool.count(tile)) {
    editorinput::ConsoleError("a second view on " + tile.ToString() + " for " + std::string(data->PrefabId));
    return;
  }
  engine::GameObject* view = engine::Templates::Instantiate(buildingPrefabPath + std::string(data->PrefabId));
  if (!view) return;  // reported by the template loader
  view->SetPosition(Dot::GetWorldPosByDot(tile, true));
  // The view must be in the pool before the walls are linked below, because they are handed the
  // pool to find their neighbours.
  BuildingPool[tile] = view;
  // The view shows the brush's own record: its picture for the level (a totem's grows with it).
  editorviews::DressBuildingPreview(view, std::dynamic_pointer_cast<MapBuildingData>(data));
  if (!dynamic_cast<WallData*>(data.get())) return;
  // A wall re-links the walls beside it, then picks its own picture.
  const Dot around[] = {Dot(tile.X + 1, tile.Y), Dot(tile.X - 1, tile.Y), Dot(tile.X, tile.Y - 1), Dot(tile.X, tile.Y + 1)};
  // Neighbours are tested with count first, so that the [] lookup below finds an existing entry
  // and does not insert a null view.
  std::vector<Dot> present;
  for (const Dot& n : around)
    if (BuildingPool.count(n)) present.push_back(n);
  for (const Dot& n : present)
    if (auto* wall = BuildingPool[n]->GetComponent<BuildingWallBase>()) wall->Init(n, BuildingPool);
  if (auto* wall = view->GetComponent<BuildingWallBase>()) wall->Init(tile, BuildingPool);
}

void GameMapEditorBuildingSet::DestroyViews() {
  for (auto& [tile, view] : BuildingPool)
    if (view) engine::World::Destroy(view);
  BuildingPool.clear();
}

// The old views go first, since InstanceGo refuses a tile that is still in the pool. Side records
// are passed over: the view on the main tile stands for the whole building.
void GameMapEditorBuildingSet::ReloadMap() {
  DestroyViews();
  // Records whose template is missing are passed over; the others are drawn.
  for (const auto& item : BuildingsData().View())
    if (item && !item->IsSide) InstanceGo(item);
}

// Works from a tile that has a view, so a call on a side tile or an empty one does nothing. The
// view goes even when no record is found on its tile.
void GameMapEditorBuildingSet::DeleteOne(Dot d) {
  d = Dot(d.X, d.Y);
  auto it = BuildingPool.find(d);
  if (it == BuildingPool.end()) return;
  auto& list = BuildingsData();
  std::shared_ptr<MapItemData> main = FirstOnTile(list, d);
  // The records are collected before any is removed, as the list is being walked. Holding them as
  // shared pointers also keeps each one alive after list.Remove, while the index and the console
  // line still read it.
  std::vector<std::shared_ptr<MapItemData>> victims;
  if (main) {
    for (const auto& item : list.View())
      if (item && item->IsSide && item->MainMid == main->Mid) victims.push_back(item);
    victims.push_back(main);
  }
  std::string line = "删除了 ：";
  // Walked backwards, so the main record goes first and its sides follow, the last one found
  // leading.
  for (auto v = victims.rbegin(); v != victims.rend(); ++v) {
    list.Remove(*v);
    GameMapEditor::Instance->Index.Remove(**v);
    line += "," + (*v)->TilePosition.ToString();
  }
  engine::World::Destroy(it->second);
  BuildingPool.erase(it);
  editorinput::Console(line);
}

void GameMapEditorBuildingSet::DeleteBiggerOne(Dot d) {
  for (const Dot& t : editorinput::AroundBig(d)) DeleteOne(t);
}

namespace {

// The tiles of every wild totem's area.
std::unordered_map<Dot, bool, DotHash, DotEqual> WildAreas(const engine::serial::List<std::shared_ptr<MapItemData>>& list) {
  std::unordered_map<Dot, bool, DotHash, DotEqual> tiles;
  for (const auto& item : list.View()) {
    auto* totem = dynamic_cast<TotemData*>(item.get());
    if (!totem || totem->PartyId() != Const::WildTotemParyt) continue;
    for (const Dot& d : totem->AffectArea().View()) tiles[Dot(d.X, d.Y)] = true;
  }
  return tiles;
}

}  // namespace

// Asset records and totems stay. Sides are not listed on their own, because DeleteOne takes them
// away with their main record.
void GameMapEditorBuildingSet::ClearAllBuilding() {
  std::vector<Dot> tiles;
  for (const auto& item : BuildingsData().View()) {
    if (!dynamic_cast<MapBuildingData*>(item.get()) || dynamic_cast<AssetMonoData*>(item.get()) ||
        dynamic_cast<TotemData*>(item.get()) || item->IsSide)
      continue;
    tiles.push_back(item->TilePosition);
  }
  // Deleting waits until the walk is over, since DeleteOne removes entries from the list walked
  // above.
  for (const Dot& t : tiles) DeleteOne(t);
}

void GameMapEditorBuildingSet::ClearAllBuildingInWildTotem() {
  const auto wild = WildAreas(BuildingsData());
  std::vector<Dot> tiles;
  for (const auto& item : BuildingsData().View()) {
    if (!item || dynamic_cast<TotemData*>(item.get()) || item->IsSide) continue;
    if (!wild.count(Dot(item->TilePosition.X, item->TilePosition.Y))) tiles.push_back(item->TilePosition);
  }
  for (const Dot& t : tiles) DeleteOne(t);
}

void GameMapEditorBuildingSet::ClearAllMapItemInSelectTotem() {
  // Nothing is shown in the inspector: nothing to clear.
  if (!BuildingDetail || !BuildingDetail->Data) return;
  auto totem = std::dynamic_pointer_cast<TotemData>(BuildingDetail->Data);
  if (!totem) {
    editorinput::Console("not totem" + Described(*BuildingDetail->Data));
    return;
  }
  // The area is copied so that the loop does not lean on the totem's own list while records are
  // being deleted. DeleteOne acts on tiles with a view, so a building that reaches into the area
  // from a main tile outside it stays. The totem goes too if its own tile is in the area.
  const std::vector<Dot> area = totem->AffectArea().View();
  for (const Dot& t : area) DeleteOne(t);
}

// Warehouses are found by record type, wherever they stand, and emptied in place; the buildings
// remain.
void GameMapEditorBuildingSet::ClearAllAssetInAllTotemWarehouse() {
  for (const auto& item : BuildingsData().View())
    if (auto* w = dynamic_cast<WareHouseData*>(item.get())) w->Goods().Clear();
}

// Brings buildings up to a playable state in place: barracks get troops, while production
// buildings, houses and warehouses take the level of the totem whose area holds them. Other kinds
// are left unchanged, and no view is redrawn.
void GameMapEditorBuildingSet::SetAllBuildingLvSameTotem() {
  std::vector<TotemData*> totems;
  for (const auto& item : BuildingsData().View())
    if (auto* t = dynamic_cast<TotemData*>(item.get())) totems.push_back(t);
  // Only an empty slot is given infantry; a slot that has a type keeps it.
  const auto fill = [](SoilderHouseDotData& slot) {
    if (slot.Type == HeroType::Null) {
      slot.Type = HeroType::infantry;
      slot.IsBuilt = true;
    }
  };
  // A slot that already has soldiers keeps its number; one at zero is filled to its maximum.
  const auto count = [](SoilderHouseDotData& slot) {
    if (slot.CurrentSoilderCount == 0) slot.CurrentSoilderCount = slot.MaxSoilder();
  };
  for (const auto& item : BuildingsData().View()) {
    if (!item || dynamic_cast<AssetMonoData*>(item.get()) || dynamic_cast<TotemData*>(item.get())) continue;
    if (auto* barracks = dynamic_cast<SoilderHouseData*>(item.get())) {
      fill(barracks->Dot1());
      count(barracks->Dot1());
      // The second and third slots are filled for this template alone; other barracks get the
      // first slot.
      if (barracks->PrefabId == "soilderhouse2") {
        fill(barracks->Dot2());
        fill(barracks->Dot3());
        count(barracks->Dot2());
        count(barracks->Dot3());
      }
      continue;
    }
    auto* b = dynamic_cast<MapBuildingData*>(item.get());
    if (!dynamic_cast<ProductionBuildingData*>(b) && !dynamic_cast<HouseData*>(b) && !dynamic_cast<WareHouseData*>(b)) continue;
    // A building outside all the areas ends at level 1, even if it stood higher. Where areas
    // overlap, the first totem in list order decides.
    int lv = 1;
    for (TotemData* t : totems) {
      const auto& area = t->AffectArea().View();
      if (std::find(area.begin(), area.end(), b->TilePosition) != area.end()) {
        lv = t->Lv;
        break;
      }
    }
    // The building's own maximum caps the result: a totem at level 5 and a maximum of 3 give 3.
    b->Lv = std::min(lv, b->MaxLv());
  }
}

// Totems are picked by the text of their template name, and each is joined to the one whose Mid is
// its own rounded down to ten: 23 links to 20. Totem 20 also matches itself, which gives a line of
// no length.
void GameMapEditorBuildingSet::DrawTotemConnection() {
  std::vector<std::shared_ptr<MapItemData>> totems;
  for (const auto& item : BuildingsData().View())
    if (item && item->PrefabId.find("totem") != std::string::npos) totems.push_back(item);
  for (const auto& a : totems) {
    for (const auto& b : totems) {
      if (a->Mid != b->Mid / 10 * 10) continue;
      // A record without a view (a side tile of a totem) has nothing to draw on.
      auto it = BuildingPool.find(Dot(b->TilePosition.X, b->TilePosition.Y));
      if (it == BuildingPool.end()) continue;
      auto* line = it->second->GetComponent<engine::LineRenderer>();
      // The renderer is kept on the view and its points are replaced, so pressing the key again
      // redraws the line without adding another.
      if (!line) {
        line = it->second->AddComponent<engine::LineRenderer>();
        line->width = 0.3f;
        line->color = engine::Color{0.95f, 0.85f, 0.2f, 0.9f};
      }
      line->worldSpace = true;
      line->points = {Dot::GetWorldPosByDot(b->TilePosition, true), Dot::GetWorldPosByDot(a->TilePosition, true)};
    }
  }
}

// Shows the parties as they are at this moment: the old markers are destroyed and one is made per
// totem record. A later change of party appears only after another call.
void GameMapEditorBuildingSet::RefreshTotemParty() {
  for (engine::GameObject* marker : totemPartPool) engine::World::Destroy(marker);
  totemPartPool.clear();
  for (const auto& item : BuildingsData().View()) {
    auto* totem = dynamic_cast<TotemData*>(item.get());
    if (!totem) continue;
    engine::GameObject* marker = engine::Templates::Instantiate(totemImg);
    if (!marker) continue;
    marker->SetPosition(Dot::GetWorldPosByDot(totem->TilePosition, true));
    marker->SetActive(true);
    auto* icon = marker->GetComponent<GameEditorTotemPartyIcon>();
    if (!icon) icon = marker->AddComponent<GameEditorTotemPartyIcon>();
    icon->Refresh(totem->PartyId());
    totemPartPool.push_back(marker);
  }
}

// Both pools are emptied without destroying what they point to; DestroyViews is the one that
// removes building views.
void GameMapEditorBuildingSet::OnDestroy() {
  BuildingPool.clear();
  totemPartPool.clear();
}
