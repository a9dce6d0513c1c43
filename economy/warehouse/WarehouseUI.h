#pragma once
// The warehouse's overlay: while the warehouse rests, three small fills show how full its
// coin, food and material stores are.
//
// Template settings ({"type": "WarehouseUI", ...}): the base overlay's part names and
// "idleGo" (the block shown while idle) with the filled Images "coinBar", "foodBar", "matBar".
#include "economy/building/Building2dUi.h"

class WarehouseUI : public Building2dUi {
 public:
  engine::GameObject* idleGo = nullptr;
  engine::Image* coinBar = nullptr;
  engine::Image* foodBar = nullptr;
  engine::Image* matBar = nullptr;

  void HideAll() override;
  void Idle() override;

 protected:
  void BindOwnParts() override;
};
