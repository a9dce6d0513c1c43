#include "tribes/TribesSetup.h"

#include "core/relations/EnemyManager.h"
#include "core/services/Util.h"
#include "economy/production/ProductionHooks.h"
#include "flow/drama/NewGame.h"
#include "flow/report/GameEventManager.h"
#include "engine/Template.h"
#include "map/MapHooks.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"
#include "tribes/ai/GoapHandlers.h"
#include "tribes/chat/ChatPanel.h"

namespace tribes {

void InstallRoundSteps() {
  // Step 4 of the round. The relations' drift and the computer tribes' diplomatic acts join
  // EnemyManager::PassOneRound itself, so this line stays as it is.
  MapHooks::enemyPassOneRound = &EnemyManager::PassOneRound;
}

void InstallAiHooks() {
  MapHooks::loadAiSideFile = &AiDataCenter::LoadFromLocal;
  MapHooks::activeEnemyAi = &EnemyAI::Active;
  MapHooks::aiPassOneRound = &AiDataCenter::PassOneRound;
  MapHooks::aiExecute = &EnemyAI::AiExecute;
  Util::SaveAiSideFileHook = &AiDataCenter::SaveToLocal;
  // A new game's first save holds no locks of the game before it.
  NewGame::ClearAiBoardHook = &AiDataCenter::Reset;
  ProductionHooks::unlockNeed = [](const SingleReward& product, int totemMid) {
    AiDataCenter::UnlockNeed(product, totemMid);
  };
  GameEventManager::partyAttackCommand = &EnemyAiInteraction::PartyAttackCommand;
}

void RegisterTribesComponents() {
  engine::ComponentRegistry::Register<ChatPanel>("ChatPanel");
  // The goal planner's trial pieces, for a developer scene that carries them.
  engine::ComponentRegistry::Register<GoapActionBase>("GoapActionBase");
  engine::ComponentRegistry::Register<GoapMonoBase>("GoapMonoBase");
  engine::ComponentRegistry::Register<GoapMonoHandler>("GoapMonoHandler");
  engine::ComponentRegistry::Register<GoapActionHandler>("GoapActionHandler");
  engine::ComponentRegistry::Register<DealGoap>("DealGoap");
  engine::ComponentRegistry::Register<BehaviorAgent>("BehaviorAgent");
}

}  // namespace tribes
