#pragma once
// The overlays of trees and stones. TreeUI shows a gathering's progress and, once gathered,
// one goods icon with its count per good waiting for the owner; StaticMonoUI is the plain
// building overlay.
//
// Template settings ({"type": "TreeUI", ...}): the base overlay's part names and "workingBar"
// (filled Image), "icon" (the UiGoodsIcon row template, kept hidden), "iconContainer" (the
// icons' parent; default the template's parent).
#include <vector>

#include "economy/building/Building2dUi.h"

class UiGoodsIcon;

class TreeUI : public Building2dUi {
 public:
  engine::Image* workingBar = nullptr;
  UiGoodsIcon* icon = nullptr;
  engine::GameObject* iconContainer = nullptr;
  // The icon objects made so far.
  std::vector<engine::ObjectRef> pool;

  void Working() override;
  void FilishWorking() override;
  // Hides every icon made so far.
  void DealPool();
  // A hidden icon shown again, or a new one.
  engine::GameObject* GetItem();

 protected:
  void BindOwnParts() override;

 private:
  void ShowGathered();
};

class StaticMonoUI : public Building2dUi {
 public:
  void FilishBuilding() override { Building2dUi::FilishBuilding(); }
};
