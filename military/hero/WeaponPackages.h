#pragma once
// The arguments of the two treasure dialogs. They are plain values handed over at opening and
// never saved.
#include <functional>
#include <memory>
#include <string>

class WeaponData;

// The treasure information dialog's argument: the treasure, which of its two buttons to offer,
// and for the drop and equip buttons the hero and slot they act on.
struct WeaponInfoPackage {
  bool CanDrop = false;
  bool CanEquip = false;
  std::shared_ptr<WeaponData> WeaponItemData;
  int HeroEqipIndex = 0;
  std::string HeroOnlyId;
  // Runs when the dialog closes; may be empty.
  std::function<void()> OnClose;
};

// The treasure choice dialog's argument: the hero and the slot the chosen treasure goes into.
struct WeaponSelectPanelPackage {
  std::string HeroOnlyId;
  int HeroEquipIndex = 0;
  std::function<void()> OnClose;
};
