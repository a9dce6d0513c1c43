/*
 * Builds the catalogue of buildings and starts a placement from it. Awake loads the text, Parse
 * turns it into entries, and each entry gets a clone of the row template, whose EditorPanelItem
 * sets the caption and the click. A click hands the entry to the main camera and hides the panel
 * through the static Instance. Bad lines are reported to the console and do not stop the others.
 */
#include "editor/area/EditorPanel.h"

#include <nlohmann/json.hpp>

#include "core/state/MapBuildingData.h"
#include "core/ui/PanelName.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "editor/EditorPointer.h"
#include "editor/area/AreaTextFile.h"
#include "editor/area/EditorCamera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void EditorPanelItem::Configure(const nlohmann::json& s) {
  uibind::Read(s, "btn", btnName_);
  uibind::Read(s, "txt", txtName_);
}

void EditorPanelItem::Bind() {
  engine::GameObject* root = gameObject();
  if (!btn) btn = uibind::Component<engine::Button>(root, btnName_);
  // Without a named button the row's own Button serves, so this has to follow the lookup by name.
  if (!btn) btn = root->GetComponent<engine::Button>();
  if (!txt) txt = uibind::Component<engine::Text>(root, txtName_);
}

void EditorPanelItem::Init(std::shared_ptr<MapBuildingData> d) {
  Bind();
  entry = std::move(d);
  if (!entry) return;
  if (txt) txt->text = entry->Name() + std::string(entry->PrefabId);
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  // The listener holds its own shared pointer, so the entry stays alive for the click even if the
  // row is given another one.
  btn->onClick.AddListener([e = entry] {
    UIManager::ShowPanel(PanelName::BuildingModePanelEdit, std::any(), false);
    if (EditorCamera* camera = EditorCamera::Main()) camera->EnterBuildingMode(e);
    if (EditorPanel::Instance) EditorPanel::Instance->gameObject()->SetActive(false);
  });
}

std::vector<std::shared_ptr<MapBuildingData>> EditorPanel::Parse(std::string_view text,
                                                                 std::vector<std::string>* errors) {
  std::vector<std::shared_ptr<MapBuildingData>> out;
  const std::vector<std::string> lines = areafile::Lines(text);
  // Starts at 1 to skip the header. Lines has already dropped blank lines, so the header is the
  // first line with text.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = areafile::Cells(lines[i]);
    int time = 0;
    // Cells count from 0 here and from 1 in the message. "a,b,c,d,12,30" gives template id "12"
    // and build time 30; the id is kept as written, while spaces around the time are accepted.
    if (cells.size() < 6 || cells[4].empty() || !areafile::ParseInt(cells[5], time)) {
      if (errors) errors->push_back(std::string(kResource) + ", line " + std::to_string(i + 1) + ": \"" + lines[i] +
                                    "\" needs a template id in cell 5 and a whole build time in cell 6");
      continue;
    }
    auto d = std::make_shared<MapBuildingData>("错误示范", 1);
    d->PrefabId = cells[4];
    d->FinishTime = time;
    out.push_back(std::move(d));
  }
  return out;
}

void EditorPanel::Configure(const nlohmann::json& s) {
  uibind::Read(s, "item", itemName_);
  uibind::Read(s, "itemContainer", containerName_);
}

void EditorPanel::Awake() {
  Instance = this;
  engine::GameObject* root = gameObject();
  if (!item) item = uibind::Object(root, itemName_);
  if (!itemContainer) itemContainer = uibind::Object(root, containerName_);
  // Without a named container the rows go beside the template, under its parent.
  if (!itemContainer && item) itemContainer = item->parent();
  std::string why;
  const std::optional<std::string> text = engine::Resources::LoadText(kResource, &why);
  if (!text) {
    editorinput::ConsoleError(std::string(kResource) + " cannot be read: " + why);
    return;
  }
  std::vector<std::string> errors;
  // The entries are filled in even when there is no row template to show them with.
  bds = Parse(*text, &errors);
  for (const std::string& e : errors) editorinput::ConsoleError(e);
  if (!item) return;
  // The template only serves for copying and stays hidden; each clone is switched on by itself
  // below.
  item->SetActive(false);
  for (const auto& d : bds) {
    engine::GameObject* row = engine::Templates::Clone(item, itemContainer);
    if (!row) continue;
    row->SetActive(true);
    rows.push_back(row);
    auto* e = row->GetComponent<EditorPanelItem>();
    if (!e) e = row->AddComponent<EditorPanelItem>();
    e->Init(d);
  }
}

void EditorPanel::OnDestroy() {
  // If another panel has become Instance in the meantime, destroying this one must not clear it.
  if (Instance == this) Instance = nullptr;
}
