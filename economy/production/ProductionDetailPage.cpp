/*
 * Shows one recipe of the open production dialog and starts it. Open keeps the recipe and fills
 * the page from it and from the dialog's building; the start button leads to SelectHero, which
 * checks the resources, puts a hero or the null hero into the building and ends in PlantIn. The
 * page stores no building of its own: Open and SelectHero fetch it through
 * ProductionBuildingPanel::Instance and return early without it.
 */
#include "economy/production/ProductionDetailPage.h"

#include <string>
#include <vector>

#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/AssetLister.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingHooks.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Null both when no dialog is open and when the dialog holds no record, so a caller has one
// pointer to test. The returned shared_ptr keeps the record alive while the caller works with it.
std::shared_ptr<ProductionBuildingData> OpenBuilding() {
  ProductionBuildingPanel* dialog = ProductionBuildingPanel::Instance;
  return dialog ? dialog->data : nullptr;
}

bool AnyFreeHero() {
  for (const auto& hero : EnemyManager::GetPartyAllHero(GameManager::PlayerPartyId()))
    if (hero && hero->IsFree()) return true;
  return false;
}

}  // namespace

void ProductionDetailPage::Awake() {
  PageBase::Awake();
  BindParts();
}

void ProductionDetailPage::BindParts() {
  // Open calls this too, so the parts are there even when Open comes before Awake; the flag keeps
  // the lookup to one run.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  plantBtn = uibind::Component<engine::Button>(root, "plantBtn");
  d_img = uibind::Component<engine::Image>(root, "d_img");
  d_name = uibind::Component<engine::Text>(root, "d_name");
  needLister = uibind::Component<AssetLister>(root, "needLister");
  outLister = uibind::Component<AssetLister>(root, "outLister");
}

void ProductionDetailPage::Open(const std::any& data) {
  BindParts();
  PageBase::Open(data);
  productionData = RecipeArgument(data);
  auto building = OpenBuilding();
  if (!productionData || !building) return;
  const ProductionData& d = *productionData;
  producingpanel::SetText(d_name, d.Name());
  if (d_img) d_img->sprite = std::string(Const::goodsTexture) + std::string(d.GoodsId);
  // The button's handler holds its own shared_ptr, so the recipe it starts from outlives this
  // call.
  auto shown = productionData;
  producingpanel::OnClick(plantBtn, [this, shown] { SelectHero(shown); });
  if (needLister) needLister->Refresh(d.Needs(), true, building->BelongTotemMid());
  if (outLister)
    outLister->Refresh({SingleReward(d.ResultID(), building->GetEstimatedCount(d), 0)}, false, building->BelongTotemMid());
}

void ProductionDetailPage::SelectHero(const std::shared_ptr<ProductionData>& d) {
  auto building = OpenBuilding();
  if (!d || !building) return;
  std::vector<SingleReward> more;
  if (!building->CanProduce(*d, more)) {
    TipPop("你的资源不够哦", "提示");
    return;
  }
  // The chooser is worth opening only if it has somebody to offer and its hook is installed;
  // otherwise the start goes on below without a hero.
  if (AnyFreeHero() && BuildingHooks::openBuilderChooser) {
    // The pick puts the hero into the building and starts the shown recipe; closing the
    // chooser without a pick starts nothing.
    std::weak_ptr<ProductionBuildingData> weak = building;
    // The answer comes through a callback, by which time the page or the building may be gone. The
    // page is therefore held by an object reference and the building by a weak pointer, which does
    // not prolong its life.
    engine::ObjectRef page(gameObject());
    BuildingHooks::openBuilderChooser(HeroSelectWokingType::work, d->Name(),
                                      std::string(Const::goodsTexture) + d->ResultID(),
                                      {HeroPropertyType::work, HeroPropertyType::eco},
                                      [this, weak, page](const std::string& heroOnlyId) {
                                        engine::GameObject* o = page.get();
                                        auto b = weak.lock();
                                        // Must stay ahead of PlantIn, which uses `this`: with the
                                        // page destroyed or the building released, the pick is
                                        // dropped.
                                        if (!o || o->destroyed() || !b) return;
                                        b->PutHeroIn(heroOnlyId);
                                        PlantIn();
                                      });
    return;
  }
  if (AnyFreeHero()) DevelopHelper::Log("no hero chooser installed: the production starts without a hero");
  // Goes through the same call as a picked hero, and before PlantIn, so the building has its hero
  // entry set when production starts.
  building->PutHeroIn(Const::nullHeroID);
  PlantIn();
}

// Checks no resources itself; SelectHero has done that on the button's path. Without an open
// dialog nothing happens.
void ProductionDetailPage::PlantIn() {
  if (ProductionBuildingPanel::Instance) ProductionBuildingPanel::Instance->Producing(productionData);
}
