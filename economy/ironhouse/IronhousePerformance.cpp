/*
 * Colours the iron house's pieces and shows some of them by level. The names are resolved on a
 * Refresh, and a piece's place in the list is its number for FromLevel.
 */
#include "economy/ironhouse/IronhousePerformance.h"

#include "core/ui/UiBind.h"
#include "economy/ironhouse/IronHouseData.h"
#include "map/background/ColoredItem.h"

void IronhousePerformance::Configure(const nlohmann::json& s) { uibind::Read(s, "items", names_); }

int IronhousePerformance::FromLevel(int k) {
  switch (k) {
    case 5: case 6: return 2;
    case 7: case 8: case 9: return 3;
    case 10: case 11: return 4;
    case 13: case 14: return 5;
    default: return 0;
  }
}

void IronhousePerformance::Refresh(const std::shared_ptr<MapItemData>& d) {
  // A name without a match keeps a null slot, so later pieces keep their numbers.
  if (NeedsBinding() && items.empty())
    for (const std::string& name : names_) items.push_back(PartComponent<ColoredItemBase>(name));
  if (!d) return;
  const PartyColor colour = d->BuildingColor();
  for (ColoredItemBase* piece : items)
    if (piece) piece->Refresh(colour);
  auto iron = std::dynamic_pointer_cast<IronHouseData>(d);
  if (!iron) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Index 6 is piece 7, which shows from level 3 and is hidden at level 2.
    const int from = FromLevel(static_cast<int>(i) + 1);
    if (items[i] && from > 0) items[i]->gameObject()->SetActive(iron->Lv >= from);
  }
}
