/*
 * Rebuilds the rows from the player's mission lines by hiding all of them and taking one back for
 * each line that qualifies. Hidden rows are used before the template is copied, so the pool grows
 * only when more rows are needed than it holds. Binding happens once, either in Awake or at the
 * first row taken, and uses the names that Configure has stored by then.
 */
#include "tribes/interact/InteractBox.h"

#include <nlohmann/json.hpp>

#include "core/relations/EnemyEventLineData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/UiBind.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "flow/hud/MainPage.h"
#include "tribes/interact/InteractBoxItem.h"

void InteractBoxItem::Awake() {
  engine::GameObject* root = gameObject();
  outline = uibind::Component<engine::Image>(root, "outline");
  txt = uibind::Component<engine::Text>(root, "txt");
  headImg = uibind::Component<engine::Image>(root, "headImg");
  btn = uibind::Component<engine::Button>(root, "btn");
  anim = uibind::Component<engine::TweenAnimation>(root, "anim");
}

void InteractBox::Configure(const nlohmann::json& s) {
  uibind::Read(s, "item", itemName_);
  uibind::Read(s, "itemContainer", itemContainerName_);
}

void InteractBox::Awake() { Bind(); }

void InteractBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  // A reference that is already set is kept; the name is looked up only for an empty one.
  if (!item) item = uibind::Object(root, itemName_);
  if (!itemContainer) itemContainer = uibind::Object(root, itemContainerName_);
  if (engine::GameObject* t = item.get()) t->SetActive(false);
}

void InteractBox::DealPool() { engine::RowPool::HideRows(pool); }

InteractBoxItem* InteractBox::GetItemInstance() {
  Bind();
  engine::GameObject* row = engine::RowPool::TakeRow(pool, item.get(), itemContainer.get(), false);
  return row ? row->GetComponent<InteractBoxItem>() : nullptr;
}

int InteractBox::ShownRows() {
  int n = 0;
  for (const auto& ref : pool)
    if (engine::GameObject* o = ref.get(); o && o->activeSelf()) ++n;
  return n;
}

void InteractBox::Refesh() {
  // Hiding comes before the early return, so without player data or lines the box ends up empty
  // instead of keeping old rows.
  DealPool();
  if (!GameManager::pdata || GameManager::pdata->_enemyEventLine.IsNull()) return;
  const std::string& me = GameManager::pdata->PlayerTribeId;
  for (const auto& line : GameManager::pdata->_enemyEventLine) {
    if (!line || line->isDone) continue;
    // Lines between two other tribes are skipped. With five lines, of which two are done and one
    // runs between strangers, two rows are shown.
    if (line->hostId != me && line->clientId != me) continue;
    GetItemInstance();
  }
}

InteractBox* InteractBox::OfHud() {
  MainPage* hud = MainPage::Instance;
  return hud && hud->interBox ? hud->interBox->GetComponent<InteractBox>() : nullptr;
}
