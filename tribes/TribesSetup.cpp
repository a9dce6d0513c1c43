#include "tribes/TribesSetup.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/RelationHooks.h"
#include "core/state/StateHooks.h"
#include "core/services/Util.h"
#include "economy/production/ProductionHooks.h"
#include "economy/totem/TotemHooks.h"
#include "flow/drama/NewGame.h"
#include "flow/report/GameEventManager.h"
#include "engine/Template.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "tribes/ai/AiDataCenter.h"
#include "tribes/ai/EnemyAI.h"
#include "tribes/ai/EnemyAiInteraction.h"
#include "tribes/ai/GoapHandlers.h"
#include "tribes/chat/ChatPanel.h"
#include "flow/hud/HudHooks.h"
#include "tribes/friends/AlliancePanel.h"
#include "tribes/friends/BreakPanel.h"
#include "tribes/friends/FriendInteractionPop.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"
#include "tribes/friends/FriendPanelItem.h"
#include "tribes/friends/GivePanel.h"
#include "tribes/interact/InteractBox.h"
#include "tribes/interact/InteractBoxItem.h"
#include "tribes/trade/TradeSetup.h"

namespace tribes {

void InstallRoundSteps() {
  // The tribes' step of the round: the relations' drift, the action points and the computer
  // tribes' diplomacy, whose acts come from here.
  MapHooks::enemyPassOneRound = &EnemyManager::PassOneRound;
  InstallRelationHooks();
}

void InstallRelationHooks() {
  RelationHooks::allowEnemyAi = [] { return MapManager::Instance != nullptr && MapManager::Instance->allowEnemyAi; };
  RelationHooks::doOneEvent = &EnemyAiInteraction::DoOneEvent;
  StateHooks::onMovementDamage = &EnemyManager::OnMovementDamage;
  StateHooks::onBuildingDamage = &EnemyManager::OnBuildingDamage;
  TotemHooks::partyDead = &EnemyManager::PartyDead;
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
  engine::ComponentRegistry::Register<FriendPanel>("FriendPanel");
  engine::ComponentRegistry::Register<FriendPanelItem>("FriendPanelItem");
  engine::ComponentRegistry::Register<FriendPanelDetail>("FriendPanelDetail");
  engine::ComponentRegistry::Register<FriendInteractionPop>("FriendInteractionPop");
  engine::ComponentRegistry::Register<AlliancePanel>("AlliancePanel");
  engine::ComponentRegistry::Register<GivePanel>("GivePanel");
  engine::ComponentRegistry::Register<BreakPanel>("BreakPanel");
  engine::ComponentRegistry::Register<InteractBox>("InteractBox");
  engine::ComponentRegistry::Register<InteractBoxItem>("InteractBoxItem");
  tradepanels::RegisterComponents();
  tradepanels::RegisterDeveloperPanels();
  // The goal planner's trial pieces, for a developer scene that carries them.
  engine::ComponentRegistry::Register<GoapActionBase>("GoapActionBase");
  engine::ComponentRegistry::Register<GoapMonoBase>("GoapMonoBase");
  engine::ComponentRegistry::Register<GoapMonoHandler>("GoapMonoHandler");
  engine::ComponentRegistry::Register<GoapActionHandler>("GoapActionHandler");
  engine::ComponentRegistry::Register<DealGoap>("DealGoap");
  engine::ComponentRegistry::Register<BehaviorAgent>("BehaviorAgent");
}

void InstallInteractBox() {
  HudHooks::refreshInteractBox = [] {
    if (InteractBox* box = InteractBox::OfHud()) box->Refesh();
  };
}

}  // namespace tribes
