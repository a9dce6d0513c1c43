#pragma once
// The market's dressing: nine pieces in the owner's colour, each shown over its own range of
// levels, then the traders of an open market.
//
// Template settings: "item1" ... "item9" (pieces by name, each with a ColoredItemBase), and
// "actorPerf" (see ActorDressing.h).
#include <array>

#include "economy/actors/ActorDressing.h"

class ColoredItemBase;

class MarketPerformance : public ActorDressing {
 public:
  std::array<ColoredItemBase*, 9> items{};

  // Whether piece k (1 to 9) shows at level lv.
  static bool PieceShown(int k, int lv);
  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 protected:
  void BindParts() override;

 private:
  std::array<std::string, 9> names_;
};
