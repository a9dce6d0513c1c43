/*
 * Shows the chance of an alliance with one tribe and carries out the proposal. Refresh takes the
 * tribe, works out the chance from the relation and the gap of characters, and hands that number
 * to the button. Go demands an appointed hero and a confirmation before ExecuteAlliance rolls
 * against the number. The outcome is told in a two-line dialogue, and the result tip follows when
 * it ends.
 */
#include "tribes/friends/AlliancePanel.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"

namespace {

std::string ChanceText(int v) { return Util::Fill("成功率:{0}%", {std::to_string(v)}); }

}  // namespace

void AlliancePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

// Called from Awake and Refresh, so Refresh can fill the parts even if it comes first.
void AlliancePanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  thisImg = uibind::Component<engine::Image>(root, "thisImg");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  friendValue = uibind::Component<engine::Text>(root, "friendValue");
  chanceTxt = uibind::Component<engine::Text>(root, "chanceTxt");
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
}

// With a relation of 80 and a gap of 30 this gives 40 - 10 - 20 = 10. With a relation of 95 and
// the same gap it gives 100 - 3 - 20 = 77, so passing 90 is a large jump. A gap below the 10 or 20
// in the formula raises the chance.
int AlliancePanel::SuccessValue(int f, int gap) {
  // Integer divisions that truncate toward zero, as the rule is written.
  const int base = f <= 90 ? f / 2 - (gap - 10) / 2 : 100 - (gap - 20) / 3;
  return base - 20;
}

// A party that is not found counts as character 0 in the gap.
int AlliancePanel::GetSuccessValue(int f) const {
  auto me = EnemyManager::GetMe();
  const int mine = me ? me->CharacterValue() : 0;
  const int theirs = eData ? eData->CharacterValue() : 0;
  return SuccessValue(f, EnemyManager::GetCharactorGap(mine, theirs));
}

void AlliancePanel::Refresh(const std::any& data) {
  BindParts();
  eData = diplomacy::TribeOf(data);
  // Without a tribe the texts and the button keep what they had; the other methods test eData for
  // the same reason.
  if (!eData) return;
  const int f = EnemyManager::GetEnemyRelationshipToMe(eData->PartyId);
  const int v = GetSuccessValue(f);
  if (thisImg) thisImg->sprite = std::string(Const::enemyTexture) + std::string(eData->PartyId);
  producingpanel::SetText(nameTxt, eData->Name());
  producingpanel::SetText(chanceTxt, ChanceText(v));
  producingpanel::SetText(friendValue, "关系:" + std::to_string(f));
  // The chance of the moment the panel was filled goes with the button.
  producingpanel::OnClick(goBtn, [this, v] { Go(v); });
  // Picking a hero rewrites the chance text, while the button keeps the number it was given above.
  if (heroBox) heroBox->Refresh([this](const std::shared_ptr<HeroData>& h) { RefreshSuccessValue(h); });
}

void AlliancePanel::RefreshSuccessValue(const std::shared_ptr<HeroData>&) {
  if (!eData) return;
  producingpanel::SetText(chanceTxt, ChanceText(GetSuccessValue(EnemyManager::GetEnemyRelationshipToMe(eData->PartyId))));
}

void AlliancePanel::Go(int successValue) {
  if (!eData) return;
  // No hero means an empty id; the player gets a hint and no confirmation opens.
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行");
    return;
  }
  // The act runs before AfterAct, so the screens are redrawn with the new state and the panel
  // closes last.
  diplomacy::Confirm(*this, "同盟", "确定要执行此操作吗?", [this, successValue] {
    ExecuteAlliance(successValue);
    diplomacy::AfterAct(*this, eData->PartyId);
  });
}

void AlliancePanel::ExecuteAlliance(int successValue) {
  if (!eData) return;
  // Registered before the roll, so a failed proposal uses up the tribe's turn as well.
  EnemyManager::RegisteInteractionLable(eData->PartyId);
  auto r = GameManager::GetRelationship(GameManager::PlayerPartyId(), eData->PartyId);
  // The range yields 0 to 100, which is 101 outcomes. A chance of 30 succeeds on 0 to 29; zero or
  // a negative chance cannot succeed.
  const int roll = engine::Random::Range(0, 101);
  const bool success = roll < successValue;
  if (success) r->isBrother = true;
  const std::string name = eData->Name();
  const std::string result = success ? "与" + name + "的结盟成功了，互相路过彼此所管辖的区域，同盟状态中不能互相攻击。"
                                     : "与" + name + "的结盟失败了。";
  // The result text is captured by value, since the tip appears after this method has returned.
  UIManager::ShowDialog(ConstructChat("alliance", diplomacy::kEnvoyCharactor, diplomacy::PickedHeroId(heroBox), eData->PartyId,
                                      [result] { diplomacy::ResultTip(result); }, success));
}

std::shared_ptr<AChatData> AlliancePanel::ConstructChat(const std::string& chatFileName, int charactor,
                                                        const std::string& heroId, const std::string& enemyId,
                                                        std::function<void()> OnFinish, bool isSuccess) {
  const std::string outcome = isSuccess ? "yes" : "no";
  const std::string tag = "c" + std::to_string(charactor);
  // The filter captures by reference, which holds because TwoLineChat uses it before returning and
  // does not keep it. A line qualifies when its id contains both the outcome and the character
  // tag.
  return diplomacy::TwoLineChat(
      chatFileName, heroId, enemyId,
      [&](const std::string& id) { return diplomacy::Contains(id, outcome) && diplomacy::Contains(id, tag); },
      std::move(OnFinish));
}
