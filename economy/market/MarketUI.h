#pragma once
// The market's overlay while it rests: the closed sign; or, while open, the coin waiting to be
// collected with its share of the cap; or, open without coin, the hero at work there.
//
// Template settings ({"type": "MarketUI", ...}): the base overlay's part names and
// "workingBar" (filled Image) and "workingTxt" (Text) in the finished group, "workHeroGo" (the
// hero block) with "workingHeroImg" (Image) in the working group, "resultNumberTxt" (Text) and
// "isOffGo" (the closed sign).
#include "economy/building/Building2dUi.h"

class MarketUI : public Building2dUi {
 public:
  engine::Image* workingBar = nullptr;
  engine::Text* workingTxt = nullptr;
  engine::Text* resultNumberTxt = nullptr;
  engine::Image* workingHeroImg = nullptr;
  engine::GameObject* workHeroGo = nullptr;
  engine::GameObject* isOffGo = nullptr;

  void HideAll() override;
  void Idle() override;

 protected:
  void BindOwnParts() override;
};
