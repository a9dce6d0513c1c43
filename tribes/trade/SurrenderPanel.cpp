/*
 * Fills a dialog for one tribe and sends a surrender mission once a hero is picked and the player
 * confirms. Refresh works before or after Awake, because both bind the widgets through the same
 * guarded step. The tribe it stores in eData is what Go and the confirmation callback read later.
 */
#include "tribes/trade/SurrenderPanel.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"
#include "tribes/trade/ActDialogue.h"

void SurrenderPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void SurrenderPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  thisImg = uibind::Component<engine::Image>(root, "thisImg");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  friendValue = uibind::Component<engine::Text>(root, "friendValue");
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
}

void SurrenderPanel::Refresh(const std::any& data) {
  BindParts();
  // The cast matches this exact pointer type only, so a payload of another type, or an empty one,
  // keeps the tribe from the previous call.
  if (const auto* p = std::any_cast<std::shared_ptr<PartyData>>(&data)) eData = *p;
  if (!eData) return;
  if (thisImg) thisImg->sprite = tradepanels::TribePicture(eData->PartyId);
  if (nameTxt) nameTxt->text = eData->Name();
  if (friendValue) friendValue->text = "关系:" + std::to_string(EnemyManager::GetEnemyRelationshipToMe(eData->PartyId));
  if (goBtn) {
    // Without clearing first, a second Refresh would leave two listeners and one click would run
    // Go twice.
    goBtn->onClick.RemoveAllListeners();
    goBtn->onClick.AddListener([this] { Go(); });
  }
  if (heroBox) heroBox->Refresh();
}

void SurrenderPanel::Go() {
  if (!eData) return;
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行");
    return;
  }
  diplomacy::Confirm(*this, "劝降", "确定要执行劝降操作吗?", [this] {
                           const std::string client = eData->PartyId;
                           // The hero is read again on confirmation, after the check in Go.
                           EnemyManager::GoToSurrender(GameManager::PlayerPartyId(), client,
                                                       diplomacy::PickedHeroId(heroBox));
                           tradepanels::PlayActDialogue(*this, client);
                         });
}
