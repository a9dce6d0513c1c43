/*
 * Shows a running production and offers to stop it or finish it early. Refresh takes the building
 * record, fills the parts and wires the buttons; PlantOut and AddPlantTime then ask the player
 * first and change the record only in a callback. Both end in Close, which also closes the
 * production dialog.
 */
#include "economy/production/ProducingPanel.h"

#include <string>

#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/production/ProductionBuildingData.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;

void ProducingPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void ProducingPanel::BindParts() {
  // Awake, Init and Refresh all call this, so whichever runs first does the search and the others
  // return at once.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  removePlantBtn = uibind::Component<engine::Button>(root, "removePlantBtn");
  addTimeBtn = uibind::Component<engine::Button>(root, "addTimeBtn");
  p_img = uibind::Component<engine::Image>(root, "p_img");
  hero_img = uibind::Component<engine::Image>(root, "hero_img");
  heroGo = uibind::Object(root, "heroGo");
  p_lastTime = uibind::Component<engine::Text>(root, "p_lastTime");
  p_income = uibind::Component<engine::Text>(root, "p_income");
  bar = uibind::Component<engine::Image>(root, "bar");
}

void ProducingPanel::Init(const std::any& d) {
  // Parts are bound before the base Init, so they are ready for whatever it sets off.
  BindParts();
  PanelBase::Init(d);
}

void ProducingPanel::Refresh(const std::any& d) {
  BindParts();
  // Data of another kind does not clear the field: the panel goes on with the building it already
  // had, if any.
  if (auto building = producingpanel::AnyRecord<ProductionBuildingData>(d)) data = building;
  // Guards the dereferences below; a building without a recipe is logged and the old contents
  // stay.
  if (!data || !data->currentProduction) {
    DevelopHelper::LogError("生产中面板数据出错: no production at work");
    return;
  }
  ProductionBuildingData& b = *data;
  const ProductionData& recipe = *b.currentProduction;
  if (p_img) p_img->sprite = std::string(Const::goodsTexture) + std::string(recipe.GoodsId);
  const bool withHero = b.ContainHero();
  // The hero block is switched on every refresh, so it disappears once the building has no hero.
  Show(heroGo, withHero);
  if (withHero && hero_img)
    hero_img->sprite = std::string(Const::heroTexture) + std::string(GameManager::GetHero(b.heroOnlyId)->HeroId);
  SetText(p_lastTime, "距离完成:" + Util::GetTimeStr(b.FinishTime));
  SetText(p_income, "预计收获≈" + std::to_string(b.GetEstimatedCount(recipe)));
  producingpanel::SetFill(bar, b.ProducingFill());
  // OnClick replaces earlier listeners, so repeated refreshes do not make one tap act several
  // times.
  OnClick(removePlantBtn, [this] { PlantOut(); });
  OnClick(addTimeBtn, [this] { AddPlantTime(); });
  // The video button is hidden while IsFreshDrama holds.
  Show(addTimeBtn, !GameManager::IsFreshDrama());
}

void ProducingPanel::Close() {
  PanelBase::Close();
  // The production dialog may not exist, so its Instance is tested before closing it too.
  if (ProductionBuildingPanel::Instance) ProductionBuildingPanel::Instance->Close();
}

void ProducingPanel::PlantOut() {
  if (!data) return;
  // The callback captures this, so WhileOpen wraps it: an answer that arrives after the panel's
  // object is destroyed does nothing.
  ChoicePop("停止生产", "是否确认停止生产？", producingpanel::WhileOpen(gameObject(), [this] {
              data->StopProducing();
              TitlePop("该建筑停止了生产");
              Close();
            }),
            nullptr);
}

void ProducingPanel::AddPlantTime() {
  if (!data) return;
  // The production is finished in the callback handed to TryPlayAd, not by the tap itself, and
  // under the same WhileOpen guard as stopping.
  TryPlayAd("立即征收", "看一段小广告？立即完成此次任务！", producingpanel::WhileOpen(gameObject(), [this] {
              data->FinishNow();
              Close();
            }));
}
