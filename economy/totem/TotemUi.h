#pragma once
// The totem's overlay: its name, its level and the picture of the tribe that holds it (none for
// the wild party). It shows on the totems of every tribe.
//
// Template settings ({"type": "TotemUi", ...}): the base overlay's part names and "partyImg"
// (Image), "totemNameTxt", "totemLv" (Text), "picGo" (the group of the tribe picture).
#include <memory>

#include "economy/building/Building2dUi.h"

class TotemUi : public Building2dUi {
 public:
  engine::Image* partyImg = nullptr;
  engine::Text* totemNameTxt = nullptr;
  engine::Text* totemLv = nullptr;
  engine::GameObject* picGo = nullptr;

  // Name and level, then Idle(), whatever the totem's state.
  void Refresh(const std::shared_ptr<MapBuildingData>& md) override;
  void Idle() override;

 protected:
  void BindOwnParts() override;
};
