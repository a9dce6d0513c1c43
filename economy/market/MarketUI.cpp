/*
 * Draws the resting state of a market overlay from its record. Idle tests the states in a fixed
 * order, closed, then coin waiting, then hero at work, and stops at the first that holds.
 */
#include "economy/market/MarketUI.h"

#include <string>

#include "core/services/ResourcesLoader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "economy/market/MarketData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void MarketUI::BindOwnParts() {
  workingBar = PartComponent<engine::Image>("workingBar");
  workingTxt = PartComponent<engine::Text>("workingTxt");
  resultNumberTxt = PartComponent<engine::Text>("resultNumberTxt");
  workingHeroImg = PartComponent<engine::Image>("workingHeroImg");
  workHeroGo = Part("workHeroGo");
  isOffGo = Part("isOffGo");
}

void MarketUI::HideAll() {
  Building2dUi::HideAll();
  // The closed sign is this class's own part, so it is hidden here next to the base's parts.
  SetShown(isOffGo, false);
}

void MarketUI::Idle() {
  auto market = std::dynamic_pointer_cast<MarketData>(data);
  if (!market) return;
  if (!market->IsOn) {
    // A closed market shows only its sign here, even if coin is still stored in the record.
    SetShown(filishWorking, false);
    SetShown(isOffGo, true);
    return;
  }
  // Needed when a market has reopened since the last draw, or the sign would stay up.
  SetShown(isOffGo, false);
  // Coin comes before the hero: an open market with both shows the coin and never reaches the hero
  // block.
  if (market->ContainAccumulatedCoin()) {
    SetShown(filishWorking, true);
    if (workingBar) workingBar->fillAmount = market->CoinFill();
    if (workingTxt) workingTxt->text = std::to_string(market->AccumulatedCoin);
    return;
  }
  if (!market->ContainHero()) return;
  SetShown(workingGo, true);
  SetShown(workHeroGo, true);
  // If the hero id matches no record, the block still shows and the picture keeps its previous
  // sprite.
  if (workingHeroImg)
    if (auto hero = GameManager::GetHero(market->heroOnlyId)) workingHeroImg->sprite = ResourcesLoader::GetHeroSprite(hero->HeroId);
}
