// The troop views' attack components: one per troop type (military/troop/SoilderAttacks.h).
#include "military/troop/SoilderAttackerFactory.h"

#include "military/troop/MapSoilderBase.h"
#include "military/troop/SoilderAttacks.h"

namespace soilderattacker {

SoilderAttacker* Attach(MapSoilderBase& view, HeroType type) { return AddSoilderAttacker(*view.gameObject(), type); }

void Refresh(SoilderAttacker& a, std::shared_ptr<AttackerData> d) { a.Refresh(std::move(d)); }

void DoAttack(SoilderAttacker& a, Dot commanderPos, Dot attackPos, const DamagePackage& p) {
  a.DoAttack(commanderPos, attackPos, p);
}

bool ExistAroundEnemy(const SoilderAttacker& a, Dot t, int range, int filterRange) {
  return a.ExistAroundEnemy(t, range, filterRange);
}

void ShowAttackerAround(SoilderAttacker& a, Dot t) { a.ShowAttackerAround(t); }

}  // namespace soilderattacker
