/*
 * Fills a list with one row per configured scenario by cloning a hidden template row, and passes a
 * tapped scenario on to the second start panel. Configure has to supply the part names before the
 * first Bind, which looks them up once. Each Open discards the old rows and builds new ones.
 */
#include "flow/drama/DramaLister.h"

#include <nlohmann/json.hpp>

#include "core/rules/ConfigReader.h"
#include "core/rules/DramaConfig.h"
#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "flow/FlowUi.h"
#include "flow/drama/DramaPanelItem.h"
#include "flow/start/StartPageSecondPanel.h"

using KivaConfigReader::DramaConfig;

void DramaLister::Configure(const nlohmann::json& s) {
  flowui::Read(s, "itemPrefab", prefabName_);
  flowui::Read(s, "itemContainer", containerName_);
}

void DramaLister::Awake() { Bind(); }

void DramaLister::Bind() {
  // Awake and Open both call this, so either may come first; later calls keep the parts already
  // found.
  if (bound_) return;
  bound_ = true;
  itemPrefab = flowui::Object(gameObject(), prefabName_);
  itemContainer = flowui::Object(gameObject(), containerName_);
  flowui::Show(itemPrefab.get(), false);
}

void DramaLister::Open(int saveDot) {
  Bind();
  // The old rows go at the end of the frame (a tap may still be running through them); hidden
  // now, they no longer show or take taps.
  for (auto it = _pool.rbegin(); it != _pool.rend(); ++it)
    if (engine::GameObject* row = it->get()) {
      row->SetActive(false);
      engine::World::Destroy(row);
    }
  _pool.clear();
  gameObject()->SetActive(true);
  engine::GameObject* proto = itemPrefab.get();
  if (!proto) {
    engine::DevLog::Error("the scenario list " + gameObject()->Path() + " has no row template");
    return;
  }
  engine::GameObject* parent = itemContainer ? itemContainer.get() : proto->parent();
  // The save slot is captured per Open, so rows report the slot they were built for. Selection is
  // cleared on all rows before the panel is told.
  auto call = [this, saveDot](const std::shared_ptr<const DramaConfig>& d) {
    ClearSelect();
    if (StartPageSecondPanel::Instance) StartPageSecondPanel::Instance->OnClickDrama(d, saveDot);
  };
  for (const auto& row : KivaConfigReader::ConfigReader::Get<DramaConfig>()) {
    engine::GameObject* go = engine::Templates::Clone(proto, parent);
    if (!go) continue;
    // The template was hidden in Bind, so its clone is switched on explicitly.
    go->SetActive(true);
    if (auto* item = go->GetComponent<DramaPanelItem>()) item->Init(row, call);
    // Rows without a DramaPanelItem are kept too, so that the next Open removes them.
    _pool.push_back(go);
  }
}

void DramaLister::Close() { gameObject()->SetActive(false); }

void DramaLister::ClearSelect() {
  for (const engine::ObjectRef& r : _pool)
    if (engine::GameObject* row = r.get())
      if (auto* item = row->GetComponent<DramaPanelItem>()) item->NoSelect();
}
