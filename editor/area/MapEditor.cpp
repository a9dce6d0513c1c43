/*
 * Keeps the buildings of one map area in a static list that mirrors a text file, with a view in
 * the scene for those whose template loads. Enabling reads the file through ParseRecord and builds
 * the views; a click with W held goes from Update to RemoveOn, which drops records, hides views
 * and calls WriteIn to rewrite the file from the list. The area number has to be settled before
 * the read, because AreaFile derives the name from it. A refused read leaves the list empty and
 * blocks writing until a later read succeeds.
 */
#include "editor/area/MapEditor.h"

#include <nlohmann/json.hpp>

#include "core/rules/BuildingType.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingItem.h"
#include "editor/EditorPointer.h"
#include "editor/area/AreaTextFile.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "map/camera/CameraBuilding.h"

namespace {

// The placeholder template id every record of this tool is first made with.
constexpr const char* kPlaceholderId = "错误示范";

// Buildings are matched by tile alone, so two records with different templates or levels on one
// tile count as the same place.
bool SameTile(const MapBuildingData& d, Dot tile) { return d.TilePosition.X == tile.X && d.TilePosition.Y == tile.Y; }

}  // namespace

std::optional<std::filesystem::path> MapEditor::AreaFile(int area) {
  return areafile::RawFile(std::string(fileName) + std::to_string(area) + ".txt");
}

// The kind cell is looked up from the template id at each write, with UnFilish for an id that has
// no row. A flipped level 2 building with Mid 0 and id "a" on tile (3,-1) gives
// "0,3,-1,<kind>,True,2,a".
std::string MapEditor::FormatRecord(const MapBuildingData& d) {
  auto row = KivaConfigReader::MapItemConfig::Find(d.PrefabId);
  const std::string kind = BuildingTypeName(row ? row->Type : BuildingType::UnFilish);
  return std::to_string(d.Mid) + "," + std::to_string(d.TilePosition.X) + "," + std::to_string(d.TilePosition.Y) +
         "," + kind + "," + (d.IsFlip ? "True" : "False") + "," + std::to_string(d.Lv) + "," +
         std::string(d.PrefabId);
}

bool MapEditor::ParseRecord(const std::string& line, std::shared_ptr<MapBuildingData>& out, std::string& why) {
  const std::vector<std::string> cells = areafile::Cells(line);
  // Cells past the seventh are ignored; fewer than seven would put the indexes below out of range.
  if (cells.size() < 7) {
    why = "needs 7 cells, has " + std::to_string(cells.size());
    return false;
  }
  int x = 0, y = 0, lv = 0;
  bool flip = false;
  if (!areafile::ParseInt(cells[1], x) || !areafile::ParseInt(cells[2], y)) {
    why = "the tile \"" + cells[1] + "," + cells[2] + "\" is no pair of whole numbers";
    return false;
  }
  if (!areafile::ParseBool(cells[4], flip)) {
    why = "the flip \"" + cells[4] + "\" is neither True nor False";
    return false;
  }
  if (!areafile::ParseInt(cells[5], lv)) {
    why = "the level \"" + cells[5] + "\" is no whole number";
    return false;
  }
  // `out` is assigned only at the end, so a failed parse leaves the caller's pointer untouched.
  // Mid becomes 0 whatever the line held, and the next write puts that 0 in the first cell.
  auto d = std::make_shared<MapBuildingData>(kPlaceholderId, 1);
  d->Mid = 0;
  d->TilePosition = Dot(x, y);
  d->IsFlip = flip;
  d->Lv = lv;
  d->PrefabId = cells[6];
  out = std::move(d);
  return true;
}

void MapEditor::Configure(const nlohmann::json& s) {
  uibind::Read(s, "areaIndex", areaIndex);
  uibind::Read(s, "btn", btnName_);
  uibind::Read(s, "buildingPanel", panelName_);
}

void MapEditor::Awake() {
  // Area 0 is a valid request, hence the test against negative numbers only.
  if (requestedArea >= 0) areaIndex = requestedArea;
}

void MapEditor::ReadConfig() {
  // The list is static, so it is emptied first: an early return below must not leave the records
  // of another area in it.
  data = {};
  refused_ = false;
  const auto file = AreaFile(areaIndex);
  if (!file) return;
  areafile::ReadResult r = areafile::Read(*file);
  if (!r.ok) {
    refused_ = true;
    editorinput::ConsoleError(r.error + "; nothing will be written over it");
    return;
  }
  std::vector<std::shared_ptr<MapBuildingData>> read;
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    std::shared_ptr<MapBuildingData> d;
    std::string why;
    if (!ParseRecord(r.lines[i], d, why)) {
      refused_ = true;
      editorinput::ConsoleError(areafile::LineError(*file, i, why + " (\"" + r.lines[i] + "\")") +
                                "; the file is not read and nothing will be written over it");
      return;
    }
    read.push_back(std::move(d));
  }
  data = std::move(read);
}

void MapEditor::OnEnable() {
  // A missing file reads as an empty list.
  ReadConfig();
  Instance = this;
  engine::GameObject* root = gameObject();
  if (!btn) btn = uibind::Component<engine::Button>(root, btnName_);
  if (!buildingPanel) buildingPanel = uibind::Object(root, panelName_);
  if (!buildingPanel) buildingPanel = engine::World::Find(panelName_);
  if (btn) {
    // This runs at each enable; without the removal, the handlers would pile up on the button.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { OnBuildingBtnClick(); });
  }
  // Views of an earlier enable go; the buildings read are shown so that W has something to
  // aim at (removal hides the views of this tool only).
  for (const engine::ObjectRef& r : pools)
    if (engine::GameObject* view = r.get()) engine::World::Destroy(view);
  // The destroyed views' references go before MakeView appends the new ones, so `pools` matches
  // the records just read.
  pools.clear();
  for (const auto& d : data)
    if (d) MakeView(*d);
}

void MapEditor::Update() {
  // W may be held for any time, but the button counts only in the frame it goes down, so one click
  // makes one removal pass.
  if (!engine::Input::GetKey("w") || !engine::Input::GetMouseButtonDown(0)) return;
  RemoveOn(editorinput::PointerTile());
}

void MapEditor::RemoveOn(Dot tile) {
  // Counting down keeps the erase safe: it shifts only records already visited. With three
  // records, the indexes run 2, 1, 0.
  for (std::size_t i = data.size(); i-- > 0;) {
    if (!data[i] || !SameTile(*data[i], tile)) continue;
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(i));
    Util::TitlePop("yichule");
    for (const engine::ObjectRef& r : pools) {
      engine::GameObject* view = r.get();
      auto* item = view ? view->GetComponent<BuildingItem>() : nullptr;
      // The view is hidden, not destroyed; its reference stays in `pools` until the next enable
      // destroys it.
      if (item && item->buildingData && SameTile(*item->buildingData, tile)) view->SetActive(false);
    }
    WriteIn();
  }
}

void MapEditor::WriteIn(std::shared_ptr<MapBuildingData> entry) {
  if (entry) {
    bool taken = false;
    for (const auto& d : data)
      if (d && SameTile(*d, entry->TilePosition)) taken = true;
    // A taken tile keeps its first record: the new entry does not join the list and so does not
    // reach the file.
    if (taken) {
      Util::TitlePop("重复了");
    } else {
      data.push_back(entry);
    }
    MakeView(*entry);
  }
  const auto file = AreaFile(areaIndex);
  if (!file) return;
  // After a refused read the list lacks the file's records, so writing it out would wipe them.
  if (refused_) {
    editorinput::ConsoleError(file->string() + " was not read, so it is not written");
    return;
  }
  // The whole text is rebuilt from the list, so removing the last building writes an empty text.
  std::string text;
  for (const auto& d : data)
    if (d) text += FormatRecord(*d) + "\n";
  std::string why;
  if (!areafile::Write(*file, text, &why)) editorinput::ConsoleError(file->string() + ": " + why);
}

void MapEditor::MakeView(const MapBuildingData& entry) {
  auto prefab = ResourcesLoader::GetBuildingPrefab(entry.PrefabId);
  if (!prefab) return;  // the loader has said which template is missing
  engine::GameObject* view = engine::Templates::Instantiate(prefab, nullptr);
  const Dot t = entry.TilePosition;
  view->SetPosition(t.WorldPosition());
  // The game's overlays over a building (timers, hit points) have nothing to show here.
  for (engine::Canvas* overlay : view->GetComponentsInChildren<engine::Canvas>(true))
    if (overlay->mode == engine::Canvas::Mode::World) overlay->gameObject()->SetActive(false);
  CameraBuilding::DrawPreviewPicture(*view, *prefab);
  if (auto* item = view->GetComponent<BuildingItem>()) {
    // RemoveOn finds a view through this record's tile. The rest stays at placeholder values, so
    // the entry's real id and level must be read from `data`, not from the view.
    item->buildingData = std::make_shared<MapBuildingData>(kPlaceholderId, 1);
    item->buildingData->TilePosition = t;
  }
  view->mirror = entry.IsFlip;
  pools.push_back(view);
}

void MapEditor::OnBuildingBtnClick() {
  if (buildingPanel) buildingPanel->SetActive(true);
}

void MapEditor::OnDisable() {
  // The references are kept, so the next OnEnable can destroy these hidden views before making new
  // ones.
  for (const engine::ObjectRef& r : pools)
    if (engine::GameObject* view = r.get()) view->SetActive(false);
}

void MapEditor::OnDestroy() {
  // Another editor may have taken over Instance in its own OnEnable; the check keeps that one
  // registered.
  if (Instance == this) Instance = nullptr;
}
