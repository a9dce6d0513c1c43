#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/troop/SoilderItemData.h"
#include "engine/serial/Saved.h"

// A troop class no code creates or reads, kept with its shape.
class InfantryData : public SoilderItemData {
 public:
  KIVA_SAVED(InfantryData);

  InfantryData() = default;
  InfantryData(std::string prefabId, int mid, Dot pos, int hp, std::string heroOnlyId, HeroType tp, const std::string& partyId,
        int belongHouseId)
      : SoilderItemData(std::move(prefabId), mid, pos, hp, std::move(heroOnlyId), tp, partyId, belongHouseId,
                        SoilderMissionType::Attack) {}

  // A plain hit on `attacker`: this troop strikes with no treasure effects.
  DamagePackage DoAttack(Dot /*commader*/, IHealth* attacker) override {
    return attacker ? attacker->Damage(this, {}) : DamagePackage{};
  }

  template <class V>
  void Members(V& v) {
    v.template Base<SoilderItemData>(*this);
  }
};

// A troop class no code creates or reads, kept with its shape.
class CavalrymanData : public SoilderItemData {
 public:
  KIVA_SAVED(CavalrymanData);

  CavalrymanData() = default;
  CavalrymanData(std::string prefabId, int mid, Dot pos, int hp, std::string heroOnlyId, HeroType tp, const std::string& partyId,
        int belongHouseId)
      : SoilderItemData(std::move(prefabId), mid, pos, hp, std::move(heroOnlyId), tp, partyId, belongHouseId,
                        SoilderMissionType::Attack) {}

  // A plain hit on `attacker`: this troop strikes with no treasure effects.
  DamagePackage DoAttack(Dot /*commader*/, IHealth* attacker) override {
    return attacker ? attacker->Damage(this, {}) : DamagePackage{};
  }

  template <class V>
  void Members(V& v) {
    v.template Base<SoilderItemData>(*this);
  }
};
