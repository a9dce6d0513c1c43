/*
 * Fills the book box from the player's party and turns a tap on a row into one UseBook call. The
 * box's Refresh takes rows from the pool, and each row's Refresh keeps its BookData and wires its
 * button. A tap then goes through HeroPanel::Instance, because a row keeps no link to its box.
 * After the feeding, the hero panel is refreshed, the same hero is shown again and the box is
 * reopened and refilled.
 */
#include "military/hero/HeroPanelBookBox.h"

#include "core/goods/BookData.h"
#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/GoodsConfig.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroDetailBox.h"
#include "military/hero/HeroPanel.h"

using producingpanel::SetText;

void HeroPanelBookBox::Awake() { Bind(); }

void HeroPanelBookBox::Bind() {
  // Awake and Refresh both come here, so the parts are looked up once, and a Refresh that runs
  // before Awake still finds them.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  item = uibind::Object(r, "item");
  itemContainer = uibind::Object(r, "itemContainer");
  exit = uibind::Component<engine::Button>(r, "exit");
  noGo = uibind::Object(r, "noGo");
}

void HeroPanelBookBox::Refresh() {
  Bind();
  if (item) item->SetActive(false);
  engine::RowPool::HideRows(pool);
  producingpanel::OnClick(exit, [this] { gameObject()->SetActive(false); });
  int made = 0;
  if (auto me = EnemyManager::GetParty(GameManager::PlayerPartyId())) {
    for (const auto& b : me->Books()) {
      // A stack with a Count of 0 or less gets no row and does not count towards `made`.
      if (!b || b->Count <= 0) continue;
      engine::GameObject* row = engine::RowPool::TakeRow(pool, item, itemContainer ? itemContainer : gameObject(), false);
      auto* cell = row ? row->GetComponent<HeroPanelBookItem>() : nullptr;
      // Rows share one template, so a row without its component ends the fill.
      if (!cell) break;
      cell->Refresh(b, this);
      ++made;
    }
  }
  producingpanel::Show(noGo, made == 0);
}

std::vector<HeroPanelBookItem*> HeroPanelBookBox::ShownRows() {
  std::vector<HeroPanelBookItem*> out;
  // The pool also keeps hidden rows for reuse, so the active flag decides which ones count.
  for (const auto& ref : pool)
    if (engine::GameObject* o = ref.get(); o && o->activeSelf())
      if (auto* cell = o->GetComponent<HeroPanelBookItem>()) out.push_back(cell);
  return out;
}

void HeroPanelBookItem::Awake() { Bind(); }

void HeroPanelBookItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  root = uibind::Object(r, "root");
  if (!root) root = r;
  img = uibind::Component<engine::Image>(r, "img");
  count = uibind::Component<engine::Text>(r, "count");
  nameTxt = uibind::Component<engine::Text>(r, "nameTxt");
  btn = uibind::Component<engine::Button>(r, "btn");
  if (!btn) btn = r->GetComponent<engine::Button>();
}

void HeroPanelBookItem::Refresh(const std::shared_ptr<BookData>& g, HeroPanelBookBox*) {
  Bind();
  data = g;
  if (img) img->sprite = "Art/goods/" + std::string(g->GoodsId);
  auto row = KivaConfigReader::GoodsConfig::Find(std::string(g->GoodsId));
  // Goods without a config row show their id as the name.
  SetText(nameTxt, row ? row->Name : std::string(g->GoodsId));
  SetText(count, std::to_string(g->Count));
  producingpanel::OnClick(btn, [this] { OnClick(); });
}

void HeroPanelBookItem::OnClick() {
  HeroPanel* panel = HeroPanel::Instance;
  if (!panel || !panel->currentSelectHero || !data) return;
  // The screen's refresh shows its first hero; the fed one is shown again after it.
  const std::shared_ptr<HeroData> hero = panel->currentSelectHero;
  GameTribeAssetManager::UseBook(hero->OnlyId, data->GoodsId);
  panel->Refresh(std::any());
  panel->ShowDetail(hero);
  if (HeroDetailBox* d = panel->detail; d && d->bookBox) {
    // Switched on after ShowDetail, so the box ends up open whatever the detail did to it. The
    // refill reads the counts again, and a stack now at 0 loses its row. It may also give this row
    // another stack, so `data` is not used past this point.
    d->bookBox->gameObject()->SetActive(true);
    d->bookBox->Refresh();
  }
}
