/*
 * Runs three separate parts of the battle mode: the result dialog, the countdown before a battle
 * and the title shown for a time. The result dialog copies its record in Init and fills its rows
 * and texts from it. The countdown advances in Update and ends in StartBattle, by time or by tap.
 * The title waits on a delayed call, then reports and destroys itself.
 */
#include "military/lineup/BattlePanels.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Time.h"
#include "military/lineup/LineupPanel.h"

using producingpanel::OnClick;
using producingpanel::SetFill;
using producingpanel::SetText;

namespace {

// Looks only at direct children of the named box, in their order; children without the icon
// component are skipped. A missing box gives an empty list.
std::vector<LineupHeroIcon*> IconsBelow(engine::GameObject* root, const std::string& name) {
  std::vector<LineupHeroIcon*> out;
  engine::GameObject* box = uibind::Object(root, name);
  if (!box) return out;
  for (engine::GameObject* child : box->children())
    if (auto* icon = child->GetComponent<LineupHeroIcon>()) out.push_back(icon);
  return out;
}

}  // namespace

// ---- Result dialog

void BattleOverPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BattleOverPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* r = gameObject();
  okBtn = uibind::Component<engine::Button>(r, "okBtn");
  meNameTxt = uibind::Component<engine::Text>(r, "meNameTxt");
  enemyNameTxt = uibind::Component<engine::Text>(r, "enemyNameTxt");
  meHpTxt = uibind::Component<engine::Text>(r, "meHpTxt");
  enemyHpTxt = uibind::Component<engine::Text>(r, "enemyHpTxt");
  meHpBar = uibind::Component<engine::Image>(r, "meHpBar");
  enemyHpBar = uibind::Component<engine::Image>(r, "enemyHpBar");
  meIcons = IconsBelow(r, "meIcons");
  enemyIcons = IconsBelow(r, "enemyIcons");
}

void BattleOverPanel::Init(const std::any& data) {
  PanelBase::Init(data);
  BindParts();
  if (const auto* p = std::any_cast<std::shared_ptr<BattleOverData>>(&data)) d = *p;
  // LoadMsgs and LoadUi read d without a check, so a missing or null record becomes an empty one
  // here.
  if (!d) d = std::make_shared<BattleOverData>();
  OnClick(okBtn, [this] { OnCloseBtnClick(); });
  for (auto* list : {&enemyIcons, &meIcons})
    for (LineupHeroIcon* icon : *list) {
      // Each icon starts cleared and hidden, so nothing from an earlier result remains visible.
      icon->Clear();
      icon->gameObject()->SetActive(false);
    }
  LoadMsgs();
  LoadUi();
}

// Returns false and leaves out untouched for codes other than 1 to 3; the caller then keeps the
// colour the text already has.
bool BattleOverPanel::LineColor(int color, engine::Color& out) {
  switch (color) {
    case 1: out = engine::Color{1, 0, 0, 1}; return true;
    case 2: out = engine::Color{0, 0, 1, 1}; return true;
    case 3: out = engine::Color::Black(); return true;
  }
  return false;
}

void BattleOverPanel::LoadMsgs() {
  DevelopHelper::Log("战斗数据条数：" + std::to_string(d->msgs.size()));
  // Rows of an earlier fill are released first, otherwise the new lines would add to the old ones.
  ClearPool();
  for (const MsgData& m : d->msgs) {
    engine::GameObject* row = GetItem();
    // Without a row the filling stops, while a row that has no text part is merely passed over.
    if (!row) return;
    auto* t = row->GetComponent<engine::Text>();
    if (!t) t = uibind::Component<engine::Text>(row, "txt");
    if (!t) continue;
    t->text = "·" + m.content;
    engine::Color c;
    if (LineColor(m.color, c)) t->color = c;
  }
}

void BattleOverPanel::LoadUi() {
  auto me = EnemyManager::GetParty(GameManager::PlayerPartyId());
  // The player's name comes from the current party, the enemy's from the battle record.
  SetText(meNameTxt, me ? me->Name() : std::string());
  SetText(enemyNameTxt, d->enemyName);
  // The battle's hit-point sums were never kept: both sides show 0 of 0 and an empty bar.
  SetText(meHpTxt, "0/0");
  SetText(enemyHpTxt, "0/0");
  SetFill(meHpBar, 0);
  SetFill(enemyHpBar, 0);
}

LineupHeroIcon* BattleOverPanel::GetIcon(int x, int y, bool isMe) const {
  LineupHeroIcon* found = nullptr;
  // There is no early exit, so the last icon at the position wins; null means none is there.
  for (LineupHeroIcon* icon : isMe ? meIcons : enemyIcons)
    if (icon && icon->x == x && icon->y == y) found = icon;
  return found;
}

void BattleOverPanel::OnCloseBtnClick() {
  // Without a battle scene the battle counts as not over.
  if (BattleManager::Instance && BattleManager::Instance->IsAllGameOver()) {
    // A finished battle leaves for the map without calling Close; otherwise the dialog closes and
    // the battle choice opens.
    Util::LoadGap("map", nullptr);
    return;
  }
  Close();
  UIManager::ShowPanel(PanelName::BattleChoosePanel, std::any(), true);
}

// ---- Countdown

void BattleReadyPanel::Awake() { Bind(); }

void BattleReadyPanel::Bind() {
  if (bound_) return;
  bound_ = true;
  txt = uibind::Component<engine::Text>(gameObject(), "txt");
  btn = uibind::Component<engine::Button>(gameObject(), "btn");
}

// Can be called again to restart the countdown: the callback, the length and the elapsed time are
// all replaced.
void BattleReadyPanel::Init(float time, std::function<void()> ac) {
  Bind();
  OnClick(btn, [this] { StartBattle(); });
  callback = std::move(ac);
  targetTime = time;
  timer = 0;
  startTimer = true;
}

void BattleReadyPanel::Update() {
  if (!startTimer) return;
  // Tested before time is added, so the start comes one update after the timer passes the target.
  // With a target of 3, a timer of 3.01 still shows 0 in that update and starts the battle in the
  // next.
  if (timer > targetTime) {
    StartBattle();
    return;
  }
  timer += engine::Time::deltaTime;
  const float left = targetTime - timer;
  // The cast drops the fraction: 2.9 seconds left reads as 2.
  SetText(txt, Util::Fill("距离战斗开始还有{0}秒", {std::to_string(static_cast<int>(left))}));
}

void BattleReadyPanel::StartBattle() {
  // Stopped before the callback, so Update cannot start the battle a second time. The object is
  // hidden only after the callback returns.
  startTimer = false;
  timer = targetTime + 1;
  if (callback) callback();
  gameObject()->SetActive(false);
}

// ---- Title

void BattleTitleAnimation::Awake() { contentTxt = uibind::Component<engine::Text>(gameObject(), "contentTxt"); }

void BattleTitleAnimation::Init(const TitleAnimationData& d) {
  SetText(contentTxt, d.content);
  onComplete = d.onComplete;
  // The delayed call is made only with a callback; a title without one is not destroyed from here.
  if (onComplete) Invoke([this] { OnComplete(); }, d.time);
}

void BattleTitleAnimation::OnComplete() {
  // The callback runs while the title object still exists; destroying it comes last.
  if (onComplete) onComplete();
  engine::World::Destroy(gameObject());
}
