#include "tribes/TribesSetup.h"

#include "core/relations/EnemyManager.h"
#include "map/MapHooks.h"

namespace tribes {

void InstallRoundSteps() {
  // Step 4 of the round. The relations' drift and the computer tribes' diplomatic acts join
  // EnemyManager::PassOneRound itself, so this line stays as it is.
  MapHooks::enemyPassOneRound = &EnemyManager::PassOneRound;
}

}  // namespace tribes
