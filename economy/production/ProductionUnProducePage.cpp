/*
 * Lists the recipes of one building and offers its upgrade and demolition. Open takes the building
 * record from the page argument, empties the row pool, fills the header and gives each recipe a
 * row; a tap on a row either tells the level needed or sends the recipe to the dialog's detail
 * page. Rows judge their lock by the record that ProductionBuildingPanel::Instance holds, not by
 * the page's productionData, so the dialog must have its record before the rows are filled.
 * Closing this page closes the whole dialog.
 */
#include "economy/production/ProductionUnProducePage.h"

#include "core/rules/Const.h"
#include "core/services/SoundManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "economy/production/ProductionCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using producingpanel::Format;
using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

// ---- The list page.

void ProductionUnProducePage::Awake() {
  PageBase::Awake();
  BindParts();
}

void ProductionUnProducePage::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  maxLvTxt = uibind::Component<engine::Text>(root, "maxLvTxt");
  removeBtn = uibind::Component<engine::Button>(root, "removeBtn");
  upBtn = uibind::Component<engine::Button>(root, "upBtn");
}

bool ProductionUnProducePage::CanGetUp() const { return productionData && productionData->CanUping(); }

// Open lists whatever this returns, so an override changes the rows without touching Open. No
// building gives no rows.
std::vector<std::shared_ptr<ProductionData>> ProductionUnProducePage::Recipes() const {
  if (!productionData) return {};
  return ProductionCatalogue::Of(*productionData);
}

void ProductionUnProducePage::Open(const std::any& d) {
  BindParts();
  PageBase::Open(d);
  productionData = producingpanel::AnyRecord<ProductionBuildingData>(d);
  // Comes before the null test, so a page opened without a record does not keep the rows of the
  // previous building.
  ClearPool();
  if (!productionData) return;
  ProductionBuildingData& b = *productionData;
  SetText(nameTxt, b.Name() + Format("({0}级)", {std::to_string(b.Lv)}));
  const int maxLv = b.MaxLv();
  // The maximum is mentioned only from 2 up: a building that tops out at 5 gets "(最大等级5级)" after
  // its introduction, one that tops out at 1 gets the introduction alone.
  SetText(maxLvTxt, b.Introduction() + (maxLv >= 2 ? Format("(最大等级{0}级)", {std::to_string(maxLv)}) : ""));
  OnClick(removeBtn, [this] { Remove(); });
  OnClick(upBtn, [this] { UpGrade(); });
  // Shown again first, because an earlier Open for a fully upgraded building may have hidden it.
  Show(upBtn, true);
  if (!CanGetUp()) {
    // Replaces the title set above: a name followed by "(3级)" becomes the name followed by "(满级)".
    SetText(nameTxt, b.Name() + "(满级)");
    Show(upBtn, false);
  }
  for (const auto& recipe : Recipes()) {
    engine::GameObject* row = GetItem();
    if (!row) break;
    if (auto* item = row->GetComponent<ProductionUnProducingPageItem>()) item->Init(recipe);
  }
}

void ProductionUnProducePage::Close() {
  if (ProductionBuildingPanel::Instance) ProductionBuildingPanel::Instance->Close();
}

void ProductionUnProducePage::Remove() {
  if (!productionData) return;
  // Both questions work on this copy, so the building demolished is the one asked about even if
  // productionData changes meanwhile.
  auto building = productionData;
  ChoicePop("提示", "您确定要抹除该建筑物品，此操作不可撤回",
            producingpanel::WhileOpen(gameObject(), [this, building] {
              ChoicePop("最终确认", "请最终确定", producingpanel::WhileOpen(gameObject(), [this, building] {
                          // Read before the demolition, for the message shown after it.
                          const std::string name = building->Name();
                          producingpanel::Demolish(building);
                          Close();
                          TitlePop(name + "已被抹除");
                        }),
                        nullptr);
            }),
            nullptr);
}

void ProductionUnProducePage::UpGrade() {
  if (!productionData) return;
  // The upgrade rules sit in the shared helper; the page supplies its own wording for the top
  // level, a way to show a tip and a way to close.
  producingpanel::RequestUpgrade(
      productionData, producingpanel::UpgradeText::BuildingIntroduction, "该性质土地已经升级到最大等级",
      [this](const std::string& text, const std::string& title) { TipPop(text, title); }, [this] { Close(); });
}

// ---- A recipe row.

void ProductionUnProducingPageItem::Awake() { BindParts(); }

void ProductionUnProducingPageItem::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  coinTxt = uibind::Component<engine::Text>(root, "coinTxt");
  timeTxt = uibind::Component<engine::Text>(root, "timeTxt");
  btn = uibind::Component<engine::Button>(root, "btn");
  // A template without a part named "btn" can carry the button on the row object itself.
  if (!btn) btn = root->GetComponent<engine::Button>();
  lockGo = uibind::Object(root, "lockGo");
  lockTxt = uibind::Component<engine::Text>(root, "lockTxt");
}

void ProductionUnProducingPageItem::Init(const std::shared_ptr<ProductionData>& d) {
  BindParts();
  if (!d) return;
  if (img) img->sprite = std::string(Const::goodsTexture) + std::string(d->GoodsId);
  SetText(nameTxt, d->Name());
  ProductionBuildingPanel* dialog = ProductionBuildingPanel::Instance;
  // Without a dialog or its record the row counts as unlocked.
  const bool locked = dialog && dialog->data && dialog->data->IsLocked(*d);
  Show(lockGo, locked);
  if (locked) {
    const int needLv = d->NeedLv();
    SetText(lockTxt, std::to_string(needLv) + "级解锁");
    SetText(timeTxt, "不能生产");
    // Half-transparent black darkens the picture; the unlocked path below has to undo it.
    if (img) img->color = engine::Color{0, 0, 0, 0.5f};
    // Takes the level as a plain number, so the tip does not depend on the recipe: needing level
    // 3, it asks for "3级".
    OnClick(btn, [this, needLv] {
      SoundManager::Efm(EfmType::Click);
      TipPop(Format("需要{0}级及以上的生产建筑才能生产", {std::to_string(needLv)}), "提示");
    });
    return;
  }
  // A row reused from the pool loses an earlier lock's shade.
  if (img) img->color = engine::Color::White();
  SetText(timeTxt, "生产:" + std::to_string(d->NeedTime()) + "回合");
  // Captures the recipe but not the row, and looks the dialog up at the tap, so a dialog closed by
  // then is simply skipped.
  OnClick(btn, [d] {
    SoundManager::Efm(EfmType::Click);
    if (ProductionBuildingPanel::Instance) ProductionBuildingPanel::Instance->LoadProductionDetail(d);
  });
}
