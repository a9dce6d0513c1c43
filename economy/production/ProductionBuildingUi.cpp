/*
 * Draws the running and the finished state of a production building's overlay from its record.
 * Both draws cast the base's data afresh and do nothing when it is of another class. Image and
 * text parts are tested before use, so a template may omit them. A kind that shows another amount
 * overrides ResultNumber alone.
 */
#include "economy/production/ProductionBuildingUi.h"

#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "economy/production/ProductionBuildingData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ProductionBuildingUi::BindOwnParts() {
  workingBar = PartComponent<engine::Image>("workingBar");
  workingTxt = PartComponent<engine::Text>("workingTxt");
  targetWorkImg = PartComponent<engine::Image>("targetWorkImg");
  endWorkImg = PartComponent<engine::Image>("endWorkImg");
  workingHeroImg = PartComponent<engine::Image>("workingHeroImg");
  resultNumberTxt = PartComponent<engine::Text>("resultNumberTxt");
  workHeroGo = Part("workHeroGo");
}

void ProductionBuildingUi::Working() {
  auto record = std::dynamic_pointer_cast<ProductionBuildingData>(data);
  if (!record) return;
  SetShown(workingGo, true);
  if (workingBar) workingBar->fillAmount = record->WorkingFill();
  if (workingTxt) workingTxt->text = Util::GetTimeStr(record->FinishTime);
  // Without a recipe the image keeps its previous sprite.
  if (targetWorkImg && record->currentProduction)
    targetWorkImg->sprite = ResourcesLoader::GetGoodsSprite(record->currentProduction->GoodsId);
  // Hidden first, so that a building without a hero does not keep the block from an earlier draw.
  SetShown(workHeroGo, false);
  if (!record->ContainHero()) return;
  SetShown(workHeroGo, true);
  if (workingHeroImg)
    if (auto hero = GameManager::GetHero(record->heroOnlyId)) workingHeroImg->sprite = ResourcesLoader::GetHeroSprite(hero->HeroId);
}

void ProductionBuildingUi::FilishWorking() {
  auto record = std::dynamic_pointer_cast<ProductionBuildingData>(data);
  if (!record) return;
  SetShown(filishWorking, true);
  if (endWorkImg && record->currentProduction)
    endWorkImg->sprite = ResourcesLoader::GetGoodsSprite(record->currentProduction->GoodsId);
  if (resultNumberTxt) resultNumberTxt->text = std::to_string(ResultNumber(*record));
}

// With a multiplier of 1.5 and a recipe count of 5 this shows 7, whatever the hero adds.
int ProductionBuildingUi::ResultNumber(const ProductionBuildingData& record) const {
  return record.currentProduction ? record.GetEstimatedCount(*record.currentProduction) : 0;
}

// Relies on the hero factor fixed at the finish: the same 1.5 x 5 with a factor of 1.5 shows 11.
int FieldUI::ResultNumber(const ProductionBuildingData& record) const { return record.GetCurrentRapeCount(); }
