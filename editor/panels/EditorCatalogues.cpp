/*
 * Fills the building and scenery catalogues from their rule tables and wires each entry to the
 * caller's action. Open shows the panel, and on the first call finds the template and container,
 * then clones one entry per table row through NewEntry and lets the entry's Refresh bind its
 * parts, text, picture and click. A click runs the action with the entry's record and then hides
 * the panel. The pointer datas doubles as the mark that the panel is built, so resetting it alone
 * would add a second set of entries beside the first.
 */
#include "editor/panels/EditorCatalogues.h"

#include "core/rules/BuildingShopConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/EnviromentConfig.h"
#include "core/state/MapBuildingData.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// An entry's image, button and text: children "img", "btn" (or the entry itself) and "txt".
template <class Entry>
void BindEntry(Entry& e) {
  engine::GameObject* root = e.gameObject();
  // Only parts still null are looked up, so a part assigned beforehand is kept. A missing child
  // leaves its part null, and Refresh then skips it.
  if (!e.img)
    if (engine::GameObject* o = root->Find("img")) e.img = o->template GetComponent<engine::Image>();
  if (!e.txt)
    if (engine::GameObject* o = root->Find("txt")) e.txt = o->template GetComponent<engine::Text>();
  if (!e.btn)
    if (engine::GameObject* o = root->Find("btn")) e.btn = o->template GetComponent<engine::Button>();
  if (!e.btn) e.btn = root->template GetComponent<engine::Button>();
}

// The entry template "Item" and its parent "ItemContainer" (or the template's own parent).
void BindPanel(engine::GameObject* root, engine::GameObject*& item, engine::GameObject*& container) {
  if (!item) item = root->Find("Item");
  if (!container) container = root->Find("ItemContainer");
  // Needs the template lookup above to have run. With neither a container nor a template it stays
  // null, and NewEntry then makes nothing.
  if (!container && item) container = item->parent();
}

// A new entry made from the template, shown.
template <class Entry>
Entry* NewEntry(engine::GameObject* item, engine::GameObject* container, std::vector<engine::GameObject*>& entries) {
  if (!item) return nullptr;
  // The template itself is hidden so that it does not stand among the entries; the clone is
  // switched on separately below.
  item->SetActive(false);
  engine::GameObject* o = engine::Templates::Clone(item, container);
  if (!o) return nullptr;
  o->SetActive(true);
  entries.push_back(o);
  // A template that already carries the entry component keeps that one; otherwise the component is
  // added to the clone.
  Entry* e = o->GetComponent<Entry>();
  return e ? e : o->AddComponent<Entry>();
}

}  // namespace

void GameEditorBuildingItem::Refresh(std::shared_ptr<MapBuildingData> md,
                                     std::function<void(std::shared_ptr<MapBuildingData>)> onClick) {
  BindEntry(*this);
  if (txt) txt->text = md->Name();
  if (btn) {
    // Clearing first keeps one action per button, however often the entry is refreshed. The new
    // listener holds its own share of the record, so the record lives as long as the listener.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([md, onClick] { onClick(md); });
  }
  // Our building2d/ folder holds the building's template, not a picture: the entry shows the
  // building's icon, the one the build menu shows.
  if (img) img->sprite = std::string(Const::buildingIconPath) + std::string(md->PrefabId);
}

void GameEditoBuildingPanel::Open(std::function<void(std::shared_ptr<MapBuildingData>)> Call) {
  gameObject()->SetActive(true);
  if (datas) return;  // built at the first opening; its entries keep their first action
  BindPanel(gameObject(), Item, ItemContainer);
  datas = std::make_unique<std::vector<std::shared_ptr<MapBuildingData>>>();
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::BuildingShopConfig>()) {
    auto record = std::make_shared<MapBuildingData>(row->PrefabID, 1);
    datas->push_back(record);
    if (auto* entry = NewEntry<GameEditorBuildingItem>(Item, ItemContainer, entries)) {
      // The action runs before the panel hides. Call must hold a function, as an empty
      // std::function throws when it is called.
      entry->Refresh(record, [this, Call](std::shared_ptr<MapBuildingData> md) {
        Call(md);
        gameObject()->SetActive(false);
      });
    }
  }
}

void GameEditorEnviromentPanelItem::Refresh(
    std::shared_ptr<const KivaConfigReader::EnviromentConfig> md,
    std::function<void(std::shared_ptr<const KivaConfigReader::EnviromentConfig>)> onClick) {
  BindEntry(*this);
  if (txt) txt->text = md->PrefabId;
  if (btn) {
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([md, onClick] { onClick(md); });
  }
  if (img) img->sprite = std::string(Const::EnviromentsPic) + md->PrefabId;
}

void GameEditorEnviromentPanel::Open(std::function<void(std::shared_ptr<const KivaConfigReader::EnviromentConfig>)> Call) {
  gameObject()->SetActive(true);
  if (datas) return;
  BindPanel(gameObject(), Item, ItemContainer);
  datas = std::make_unique<std::vector<std::shared_ptr<const KivaConfigReader::EnviromentConfig>>>();
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::EnviromentConfig>()) {
    // The table's row is itself the record here, shared and read-only, where the building panel
    // makes a new MapBuildingData for each row.
    datas->push_back(row);
    if (auto* entry = NewEntry<GameEditorEnviromentPanelItem>(Item, ItemContainer, entries)) {
      entry->Refresh(row, [this, Call](std::shared_ptr<const KivaConfigReader::EnviromentConfig> md) {
        Call(md);
        gameObject()->SetActive(false);
      });
    }
  }
}
