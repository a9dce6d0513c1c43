/*
 * Lets the map tools paint, restyle and remove one record per tile and keeps each layer in its own
 * text file. LayerTool holds the shared scheme: ReadConfig fills data from the file, RefreshGo
 * shows data through a pool of views, and WriteIn writes the whole list back. The mouse helpers
 * change data first and then call both, so file and views follow the list. Each tool supplies its
 * file name, its cell template and its choice of buttons. A file that could not be read sets
 * refused_, which blocks writing until a later read succeeds.
 */
#include "editor/area/LayerTools.h"

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/ui/UiBind.h"
#include "editor/EditorPointer.h"
#include "editor/area/AreaTextFile.h"
#include "editor/area/MapEditor.h"
#include "engine/Input.h"
#include "engine/Template.h"

using engine::Input;

namespace layerfile {

Dot TileOf(const RoadData& r) { return Dot(r.x, r.y); }
Dot TileOf(const GroundData& r) { return Dot(r.x, r.y); }
Dot TileOf(const Dot& r) { return Dot(r.X, r.Y); }

std::string Format(const RoadData& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.style);
}
std::string Format(const GroundData& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.type);
}
std::string Format(const Dot& r) { return std::to_string(r.X) + "," + std::to_string(r.Y); }

namespace {
// May fill part of `out` before it fails, so the Parse functions read into a local array and touch
// the record only on success. Extra cells are ignored: "4,7,2,9" read as three numbers gives 4, 7
// and 2.
bool Ints(const std::vector<std::string>& cells, std::size_t n, int* out) {
  if (cells.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!areafile::ParseInt(cells[i], out[i])) return false;
  return true;
}
}  // namespace

bool Parse(const std::vector<std::string>& cells, RoadData& out) {
  int v[3];
  if (!Ints(cells, 3, v)) return false;
  out.x = v[0];
  out.y = v[1];
  out.style = v[2];
  return true;
}
bool Parse(const std::vector<std::string>& cells, GroundData& out) {
  int v[3];
  if (!Ints(cells, 3, v)) return false;
  out = GroundData{v[0], v[1], v[2]};
  return true;
}
bool Parse(const std::vector<std::string>& cells, Dot& out) {
  int v[2];
  if (!Ints(cells, 2, v)) return false;
  out = Dot(v[0], v[1]);
  return true;
}

}  // namespace layerfile

// ---- The shared scheme

template <class Record>
std::optional<std::filesystem::path> LayerTool<Record>::FilePath() const {
  return areafile::RawFile(fileName + ".txt");
}

template <class Record>
void LayerTool<Record>::Configure(const nlohmann::json& s) {
  uibind::Read(s, "fileName", fileName);
  uibind::Read(s, "cellPrefab", cellPrefab);
}

template <class Record>
void LayerTool<Record>::ReadConfig() {
  // Emptied before anything can fail, so a failed read leaves no records of an earlier file
  // behind.
  data = {};
  refused_ = false;
  const auto file = FilePath();
  if (!file) {
    editorinput::ConsoleError("layer file \"" + fileName + "\" has no valid name; nothing is read");
    return;
  }
  areafile::ReadResult r = areafile::Read(*file);
  if (!r.ok) {
    // Blocks WriteIn; otherwise the next painted tile would replace the unread file with a single
    // record.
    refused_ = true;
    editorinput::ConsoleError(r.error + "; nothing will be written over it");
    return;
  }
  std::vector<Record> read;
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    Record rec{};
    if (!layerfile::Parse(areafile::Cells(r.lines[i]), rec)) {
      refused_ = true;
      editorinput::ConsoleError(areafile::LineError(*file, i, "\"" + r.lines[i] + "\" is no record of whole numbers") +
                                "; the file is not read and nothing will be written over it");
      return;
    }
    read.push_back(rec);
  }
  // Taken over only when every line has parsed, so data never holds half a file. A missing file
  // ends here too, with an empty list, and a later WriteIn can create it.
  data = std::move(read);
}

template <class Record>
void LayerTool<Record>::HideAll() {
  for (const engine::ObjectRef& r : pool)
    if (engine::GameObject* view = r.get()) view->SetActive(false);
}

// Matches the views to data from scratch. Hiding all of them first marks the whole pool as free;
// with three records and two pooled views, both are reused and one is made. Views left over stay
// hidden.
template <class Record>
void LayerTool<Record>::RefreshGo() {
  HideAll();
  for (const Record& rec : data) {
    const Dot t = layerfile::TileOf(rec);
    engine::Vec3 at = Dot::GetWorldPosByDot(t, false);
    at.z = ViewZ(rec);
    engine::GameObject* view = nullptr;
    for (const engine::ObjectRef& r : pool)
      if (engine::GameObject* v = r.get(); v && !v->activeSelf()) {
        view = v;
        break;
      }
    if (!view) {
      view = engine::Templates::Instantiate(cellPrefab);
      if (!view) return;  // the loader has said which template is missing
      pool.push_back(view);
    }
    // Must happen before the next record searches the pool, since an inactive view counts as free.
    view->SetActive(true);
    view->SetPosition(at);
    SetUpView(*view, rec);
  }
}

template <class Record>
void LayerTool<Record>::WriteIn(const std::optional<Record>& record) {
  // The record joins the list before the checks below, so it stays in memory and can be shown even
  // when nothing is written.
  if (record) data.push_back(*record);
  const auto file = FilePath();
  if (!file) {
    editorinput::ConsoleError("layer file \"" + fileName + "\" has no valid name; nothing is written");
    return;
  }
  if (refused_) {
    editorinput::ConsoleError(file->string() + " was not read, so it is not written");
    return;
  }
  std::string text;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Two records A and B become "A\rB\r" when every record is ended and "A\rB" otherwise; Lines
    // reads both the same way.
    if (i > 0 && !EndsEveryRecord()) text += "\r";
    text += layerfile::Format(data[i]);
    if (EndsEveryRecord()) text += "\r";
  }
  std::string why;
  if (!areafile::Write(*file, text, &why)) editorinput::ConsoleError(file->string() + ": " + why);
}

template <class Record>
int LayerTool<Record>::ShownViews() const {
  int n = 0;
  for (const engine::ObjectRef& r : pool)
    if (engine::GameObject* v = r.get(); v && v->activeSelf()) ++n;
  return n;
}

// With several records on one tile this finds the earliest, which is the one LeftCyclesStyle
// changes; RemoveLast takes the latest. Returns -1 when the tile is empty.
template <class Record>
int LayerTool<Record>::FirstOn(Dot tile) const {
  for (std::size_t i = 0; i < data.size(); ++i)
    if (layerfile::TileOf(data[i]) == Dot(tile.X, tile.Y)) return static_cast<int>(i);
  return -1;
}

template <class Record>
int LayerTool<Record>::LastOn(Dot tile) const {
  // Tests before it decrements, so the unsigned index visits 0 and stops there; an empty list
  // skips the body.
  for (std::size_t i = data.size(); i-- > 0;)
    if (layerfile::TileOf(data[i]) == Dot(tile.X, tile.Y)) return static_cast<int>(i);
  return -1;
}

template <class Record>
std::optional<Dot> LayerTool<Record>::PointerTile() {
  if (editorinput::PointerOverUi()) return std::nullopt;
  return editorinput::PointerTile();
}

// Returns true when the tile is already taken and false after painting. While the button is held
// on one tile, the first frame paints and the following ones find the record, so no duplicates
// pile up.
template <class Record>
bool LayerTool<Record>::PaintFree(Dot tile, const Record& r) {
  if (FirstOn(tile) >= 0) return true;
  WriteIn(r);
  RefreshGo();
  return false;
}

template <class Record>
bool LayerTool<Record>::RemoveLast(Dot tile) {
  const int i = LastOn(tile);
  if (i < 0) return false;
  data.erase(data.begin() + i);
  // Writes the shortened list; without an argument nothing is added.
  WriteIn();
  RefreshGo();
  return true;
}

template <class Record>
void LayerTool<Record>::ReloadOnQ(bool sayItFirst) {
  if (!Input::GetKeyDown("q")) return;
  if (sayItFirst) editorinput::Console("ss");
  Reload();
}

// The template's members are defined in this source file, so other files can link only against the
// record types listed here. A new type also needs its own TileOf, Format and Parse.
template class LayerTool<RoadData>;
template class LayerTool<GroundData>;
template class LayerTool<Dot>;

// ---- Styled cells

int StyleLayerTool::ChangeNextStyle() {
  // The styles run from 1 to maxStyle and then start over: with maxStyle 3, style 2 goes to 3 and
  // then to 1.
  ++currentStyle;
  if (currentStyle > maxStyle) currentStyle = 1;
  return currentStyle;
}

void StyleLayerTool::SetUpView(engine::GameObject& view, const RoadData& r) {
  if (auto* cell = view.GetComponent<StaticMono>()) cell->Init(r);
}

// Changes the list and the file; the views follow at the next RefreshGo.
void StyleLayerTool::SetStyleToZero() {
  for (RoadData& r : data) r.style = 0;
  WriteIn();
}

void StyleLayerTool::DeleteLeft() {
  std::vector<RoadData> kept;
  // Keeps only records with x of 41 or more; x 40 itself is removed.
  for (const RoadData& r : data)
    if (r.x > 40) kept.push_back(r);
  data = std::move(kept);
  WriteIn();
}

// The order sets the priority: a left click on a record ends the frame's work, and so does the
// middle button on a taken tile. The right button removes one record per frame while it is held.
void StyleLayerTool::TreeMouse() {
  const std::optional<Dot> tile = PointerTile();
  if (!tile) return;
  if (Input::GetMouseButtonDown(0) && LeftCyclesStyle(*tile)) return;
  if (Input::GetMouseButton(2) && PaintFree(*tile, RoadData(*tile, currentStyle))) return;
  if (Input::GetMouseButton(1)) RemoveLast(*tile);
}

bool StyleLayerTool::LeftCyclesStyle(Dot tile) {
  const int i = FirstOn(tile);
  if (i < 0) return false;
  // The tile gets the tool's next style, not its own style plus one: with currentStyle 1 and
  // maxStyle at least 2, a tile of style 5 becomes 2. Tiles painted afterwards use that style too.
  data[static_cast<std::size_t>(i)].style = ChangeNextStyle();
  RefreshGo();
  WriteIn();
  return true;
}


// ---- Trees

EditTree::EditTree() {
  fileName = "\\treeBattle";
  cellPrefab = std::string(Const::EditorResPath) + "treeCell";
}

void EditTree::Update() { TreeMouse(); }

// ---- River

EditorRiver::EditorRiver() {
  fileName = "\\river";
  cellPrefab = std::string(Const::EditorResPath) + "riverCell";
}

void EditorRiver::Update() {
  // The keys are handled before TreeMouse and so work even while the pointer is over the
  // interface, where the mouse does nothing.
  if (Input::GetKeyDown("p")) SetStyleToZero();
  if (Input::GetKeyDown("v")) DeleteLeft();
  ReloadOnQ(false);
  TreeMouse();
}

// ---- Lake

EditorLake::EditorLake() {
  fileName = "\\lake";
  cellPrefab = std::string(Const::EditorResPath) + "lakeCell";
}

void EditorLake::OnEnable() { RefreshGo(); }
void EditorLake::OnDisable() { HideAll(); }

void EditorLake::Update() {
  ReloadOnQ(false);
  const std::optional<Dot> tile = PointerTile();
  if (!tile) return;
  // A taken tile ends the frame here, before the right and left buttons are looked at.
  if (Input::GetMouseButton(2) && PaintFree(*tile, RoadData(*tile, currentStyle))) return;
  if (Input::GetMouseButton(1)) {
    if (RemoveLast(*tile)) {
      Util::TitlePop("已经移除了");
    } else {
      Util::TitlePop("空的");
    }
  }
  // Comes after the removal, so a left click in the same frame sees the list without the removed
  // record.
  if (Input::GetMouseButtonDown(0)) LeftCyclesStyle(*tile);
}

// ---- Ground

Editor_Ground::Editor_Ground() { fileName = "\\ground"; }

void Editor_Ground::Configure(const nlohmann::json& s) {
  LayerTool::Configure(s);
  uibind::Read(s, "currentTYpe", currentTYpe);
}

void Editor_Ground::Awake() {
  // Replaces any template read by Configure, and does so before Reload so that new views use this
  // one.
  cellPrefab = std::string(Const::building2DPath) + "ground";
  Reload();
}

void Editor_Ground::OnEnable() { RefreshGo(); }
void Editor_Ground::OnDisable() { HideAll(); }

void Editor_Ground::SetUpView(engine::GameObject& view, const GroundData& r) {
  if (auto* cell = view.GetComponent<Ground>()) cell->Init(r, true);
}

void Editor_Ground::Update() {
  ReloadOnQ(true);
  const std::optional<Dot> tile = PointerTile();
  if (!tile) return;
  if (Input::GetMouseButton(2) && PaintFree(*tile, GroundData{tile->X, tile->Y, currentTYpe})) return;
  if (Input::GetMouseButton(1)) RemoveLast(*tile);
}

// ---- Buildable tiles

Editor_CanHoldDot::Editor_CanHoldDot() {
  fileName = "\\areaCanHold";
  cellPrefab = std::string(Const::EditorResPath) + "canHoldCell";
}

std::optional<std::filesystem::path> Editor_CanHoldDot::FilePath() const {
  // Without a MapEditor there is no area number and so no file; ReadConfig and WriteIn then report
  // it and touch nothing. Area 3 gives "areaCanHold3.txt".
  if (!MapEditor::Instance) return std::nullopt;
  return areafile::RawFile(fileName + std::to_string(MapEditor::Instance->areaIndex) + ".txt");
}

// Reads the file again instead of only showing the list, because the area number in its name may
// have changed while the tool was off.
void Editor_CanHoldDot::OnEnable() { Reload(); }

void Editor_CanHoldDot::OnDisable() { HideAll(); }

void Editor_CanHoldDot::Update() {
  ReloadOnQ(true);
  const std::optional<Dot> tile = PointerTile();
  if (!tile) return;
  if (Input::GetMouseButton(2)) PaintFree(*tile, Dot(tile->X, tile->Y));
}

// ---- Roads of a place

EditorBuildingRoad::EditorBuildingRoad() {
  fileName = "\\areaRoad";
  cellPrefab = std::string(Const::EditorResPath) + "areaRoadCell";
}

std::optional<std::filesystem::path> EditorBuildingRoad::FilePath() const {
  // The place id goes straight into the file name: "12" gives "areaRoad12.txt". An id with a
  // separator or a colon makes RawFile refuse the name.
  return areafile::RawFile(fileName + placeId + ".txt");
}

void EditorBuildingRoad::Configure(const nlohmann::json& s) {
  LayerTool::Configure(s);
  uibind::Read(s, "placeId", placeId);
}

void EditorBuildingRoad::Awake() { Reload(); }

void EditorBuildingRoad::Update() {
  ReloadOnQ(false);
  const std::optional<Dot> tile = PointerTile();
  if (!tile) return;
  if (Input::GetMouseButton(2)) {
    // True means the tile already had a record, so the tip is shown and the right button is
    // skipped for this frame.
    if (PaintFree(*tile, RoadData(*tile, currentStyle))) {
      Util::TitlePop("已经存在");
      return;
    }
  }
  if (Input::GetMouseButton(1)) {
    if (!RemoveLast(*tile)) {
      Util::TitlePop("空的");
      return;
    }
    Util::TitlePop("已经移除了");
  }
}
