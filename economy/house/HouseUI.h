#pragma once
// The house's overlay: while it rests, the recruiting-off marker, or the fill of its capacity
// while recruiting is on and the house is not full.
//
// Template settings ({"type": "HouseUI", ...}): the base overlay's part names and "workingBar"
// (filled Image), "workingTxt" (Text), "isOffGo" (the marker).
#include "economy/building/Building2dUi.h"

class HouseUI : public Building2dUi {
 public:
  engine::Image* workingBar = nullptr;
  engine::Text* workingTxt = nullptr;
  engine::GameObject* isOffGo = nullptr;

  void HideAll() override;
  void Idle() override;

 protected:
  void BindOwnParts() override;
};
