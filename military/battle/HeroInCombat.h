#pragma once
// What combat reads of a troop's hero: its name, its attack and defence, and the treasures of
// its three slots with their trigger test. One place, so the formula and the treasure effects
// never reach into the hero's record themselves.
#include <memory>
#include <string>
#include <vector>

#include "core/state/SkillData.h"

class HeroData;
class WeaponData;

namespace heroincombat {

std::string Name(const HeroData& hero);
int Attack(const HeroData& hero);
int Defence(const HeroData& hero);

// The treasures the hero wears, in slot order: its own skill (slot 1), then the treasures of
// slots 2 and 3. A slot whose treasure is missing (no row, or not in the tribe's list) is left
// out: it fires nothing.
std::vector<std::shared_ptr<WeaponData>> WornTreasures(HeroData& hero);

// The treasure's trigger test at moment t: true with the fired effect in `fired`; `log` gets
// the treasure's trigger text either way.
bool TryCallTrigger(WeaponData& treasure, int triggerTime, SkillData& fired, std::string& log);

}  // namespace heroincombat
