/*
 * Dresses a market building from up to nine named pieces. Configure settles the piece names,
 * BindParts turns them into component pointers, and Refresh colours each piece found and shows or
 * hides it by the market's level before the actors are refreshed.
 */
#include "economy/market/MarketPerformance.h"

#include "core/ui/UiBind.h"
#include "economy/market/MarketData.h"
#include "map/background/ColoredItem.h"

void MarketPerformance::Configure(const nlohmann::json& s) {
  ActorDressing::Configure(s);
  // Each name is first set to its default, "item1" for index 0, before Read gets the chance to
  // replace it.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    names_[i] = "item" + std::to_string(i + 1);
    uibind::Read(s, names_[i].c_str(), names_[i]);
  }
}

void MarketPerformance::BindParts() {
  // Pieces already found are skipped, so binding again only looks for the missing ones.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i] && !names_[i].empty()) items[i] = PartComponent<ColoredItemBase>(names_[i]);
}

// At level 1 pieces 1, 2 and 3 show; at level 4 pieces 2 and 4 to 8. A k outside 1 to 9 never
// shows.
bool MarketPerformance::PieceShown(int k, int lv) {
  switch (k) {
    case 1: return lv < 4;
    case 2: return lv < 6;
    case 3: return lv < 4;
    case 4: return lv > 1;
    case 5: return lv > 1;
    case 6: return lv > 2;
    case 7: return lv > 3;
    case 8: return lv > 3;
    case 9: return lv > 4;
    default: return false;
  }
}

void MarketPerformance::Refresh(const std::shared_ptr<MapItemData>& d) {
  Bind();
  auto market = std::dynamic_pointer_cast<MarketData>(d);
  // A record that is not a market leaves both pieces and actors as they were.
  if (!market) return;
  const PartyColor colour = market->BuildingColor();
  for (std::size_t i = 0; i < items.size(); ++i) {
    ColoredItemBase* piece = items[i];
    if (!piece) continue;
    piece->Refresh(colour);
    piece->gameObject()->SetActive(PieceShown(static_cast<int>(i) + 1, market->Lv));
  }
  RefreshActors(d);
}
