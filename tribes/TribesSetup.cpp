#include "tribes/TribesSetup.h"

#include "core/relations/EnemyManager.h"
#include "engine/Template.h"
#include "map/MapHooks.h"
#include "tribes/chat/ChatPanel.h"

namespace tribes {

void InstallRoundSteps() {
  // Step 4 of the round. The relations' drift and the computer tribes' diplomatic acts join
  // EnemyManager::PassOneRound itself, so this line stays as it is.
  MapHooks::enemyPassOneRound = &EnemyManager::PassOneRound;
}

void RegisterTribesComponents() { engine::ComponentRegistry::Register<ChatPanel>("ChatPanel"); }

}  // namespace tribes
