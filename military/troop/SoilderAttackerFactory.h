#pragma once
// Where a troop view meets its attack component. The view asks for the attack component of
// its troop type and then talks to it only through these calls, so the views build and play
// their walks whether or not the attacks are there: without them no attacker is made, no
// target is ever found around a tile, and an attack shows nothing.
#include <memory>

#include "core/grid/Dot.h"
#include "core/rules/HeroType.h"
#include "core/state/IHealth.h"

class AttackerData;
class MapSoilderBase;
class SoilderAttacker;

namespace soilderattacker {

// The attack component of the type on the view's object: the one its template carries, or a
// new one added; none when there is no attack for the type.
SoilderAttacker* Attach(MapSoilderBase& view, HeroType type);
// Takes the record's attacker part.
void Refresh(SoilderAttacker& a, std::shared_ptr<AttackerData> d);
// Plays the attack from commanderPos on attackPos with the result the record computed.
void DoAttack(SoilderAttacker& a, Dot commanderPos, Dot attackPos, const DamagePackage& p);
// A target lies within range of t and farther than filterRange.
bool ExistAroundEnemy(const SoilderAttacker& a, Dot t, int range, int filterRange);
// The player picks a target around t; the attack then comes back as the view's ManualDoAttack.
void ShowAttackerAround(SoilderAttacker& a, Dot t);

}  // namespace soilderattacker
