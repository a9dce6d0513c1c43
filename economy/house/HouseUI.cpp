/*
 * Draws a resting house's overlay from its record: Idle picks between the recruiting-off marker
 * and the capacity bar.
 */
#include "economy/house/HouseUI.h"

#include "economy/house/HouseData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HouseUI::BindOwnParts() {
  workingBar = PartComponent<engine::Image>("workingBar");
  workingTxt = PartComponent<engine::Text>("workingTxt");
  isOffGo = Part("isOffGo");
}

void HouseUI::HideAll() {
  Building2dUi::HideAll();
  SetShown(isOffGo, false);
}

void HouseUI::Idle() {
  auto house = std::dynamic_pointer_cast<HouseData>(data);
  if (!house) return;
  if (!house->isOn) {
    SetShown(isOffGo, true);
    return;
  }
  SetShown(isOffGo, false);
  SetShown(workingGo, true);
  if (workingBar) workingBar->fillAmount = house->PopulationFill();
  // Shown above, then hidden again when full: 12 of 20 fills the bar to 0.6, 20 of 20 hides it. A
  // house with capacity 0 counts as full.
  if (house->IsFull()) SetShown(workingGo, false);
}
