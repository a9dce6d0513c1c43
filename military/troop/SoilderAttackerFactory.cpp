// No attacks yet: a troop view gets no attack component, finds no target and shows no attack.
#include "military/troop/SoilderAttackerFactory.h"

namespace soilderattacker {

SoilderAttacker* Attach(MapSoilderBase& /*view*/, HeroType /*type*/) { return nullptr; }

void Refresh(SoilderAttacker& /*a*/, std::shared_ptr<AttackerData> /*d*/) {}

void DoAttack(SoilderAttacker& /*a*/, Dot /*commanderPos*/, Dot /*attackPos*/, const DamagePackage& /*p*/) {}

bool ExistAroundEnemy(const SoilderAttacker& /*a*/, Dot /*t*/, int /*range*/, int /*filterRange*/) { return false; }

void ShowAttackerAround(SoilderAttacker& /*a*/, Dot /*t*/) {}

}  // namespace soilderattacker
