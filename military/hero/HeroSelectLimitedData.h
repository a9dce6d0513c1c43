#pragma once
// The argument of the hero picker: which of the player's heroes it offers and who hears the
// pick. Every caller asks for free heroes of any level; the troop type is carried but plays no
// part in the choice.
#include <functional>
#include <memory>
#include <utility>

#include "core/rules/HeroType.h"

class HeroData;

class HeroSelectLimitedData {
 public:
  // Offer the entry without a hero first (nothing sets it).
  bool AddNo = false;
  HeroType Type = HeroType::Null;
  int MinLv = 0;
  bool NeedFree = false;
  std::function<void(const std::shared_ptr<HeroData>&)> OnSelect;

  HeroSelectLimitedData() = default;
  HeroSelectLimitedData(std::function<void(const std::shared_ptr<HeroData>&)> onSelect, bool needFree, int minLv,
                        HeroType type)
      : Type(type), MinLv(minLv), NeedFree(needFree), OnSelect(std::move(onSelect)) {}
};
