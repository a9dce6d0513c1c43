/*
 * Ends the player's alliance with one tribe. Refresh takes the tribe and wires the button; Go asks
 * for an appointed hero and a confirmation, and ExecuteBreak then clears the alliance and caps the
 * relation. No roll is involved, so a confirmed break takes effect at once. A two-line dialogue
 * follows, and the result tip appears when it ends.
 */
#include "tribes/friends/BreakPanel.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"

void BreakPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BreakPanel::BindParts() {
  // Awake and Refresh both come here; the flag makes the later call do nothing.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  thisImg = uibind::Component<engine::Image>(root, "thisImg");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  friendValue = uibind::Component<engine::Text>(root, "friendValue");
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
}

void BreakPanel::Refresh(const std::any& data) {
  BindParts();
  eData = diplomacy::TribeOf(data);
  // With no tribe in the data the panel is left as it was, and Go then returns without acting.
  if (!eData) return;
  if (thisImg) thisImg->sprite = std::string(Const::enemyTexture) + std::string(eData->PartyId);
  producingpanel::SetText(nameTxt, eData->Name());
  producingpanel::SetText(friendValue, "关系:" + std::to_string(EnemyManager::GetEnemyRelationshipToMe(eData->PartyId)));
  producingpanel::OnClick(goBtn, [this] { Go(); });
  // No callback is passed, as the choice of hero changes nothing shown here.
  if (heroBox) heroBox->Refresh();
}

void BreakPanel::Go() {
  if (!eData) return;
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行");
    return;
  }
  // The break comes first and AfterAct second, so the refreshed screens already show the tribe as
  // no longer allied.
  diplomacy::Confirm(*this, "断绝", "确定要执行此操作吗?", [this] {
    ExecuteBreak();
    diplomacy::AfterAct(*this, eData->PartyId);
  });
}

void BreakPanel::ExecuteBreak() {
  if (!eData) return;
  EnemyManager::RegisteInteractionLable(eData->PartyId);
  auto r = GameManager::GetRelationship(GameManager::PlayerPartyId(), eData->PartyId);
  r->isBrother = false;
  std::string result = "与" + eData->Name() + "的结盟破碎了，我方所有士兵和运输路过他们所管辖的区域会遭受攻击。";
  // This is a cap and not a fixed loss: 85 falls to 60, while 45 stays at 45 and the sentence
  // about the drop is left out.
  if (r->friendValue() > kValueAfterBreak) {
    r->friendValue(kValueAfterBreak);
    result += "且我们之间的关系也下降了。";
  }
  // Built after the text is complete, because the action keeps its own copy of it.
  UIManager::ShowDialog(ConstructChat("break", diplomacy::kEnvoyCharactor, diplomacy::PickedHeroId(heroBox), eData->PartyId,
                                      [result] { diplomacy::ResultTip(result); }));
}

std::shared_ptr<AChatData> BreakPanel::ConstructChat(const std::string& chatFileName, int charactor,
                                                     const std::string& heroId, const std::string& enemyId,
                                                     std::function<void()> OnFinish) {
  const std::string tag = "c" + std::to_string(charactor);
  // The outcome is fixed to "yes", since a break cannot fail; the character tag narrows the choice
  // further.
  return diplomacy::TwoLineChat(
      chatFileName, heroId, enemyId,
      [&](const std::string& id) { return diplomacy::Contains(id, "yes") && diplomacy::Contains(id, tag); },
      std::move(OnFinish));
}
