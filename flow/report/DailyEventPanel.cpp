/*
 * Shows the round's progress and then walks the player through the day's events one by one.
 * Refresh feeds the waiting view until progress reaches 100, when ShowDetail fetches the events
 * and builds a row for each. Next shows the event at currentDataIndex and moves the index on; Ok
 * and No both end in Next, which closes the panel after the last event. data and itemPool run in
 * parallel, so one index serves both.
 */
#include "flow/report/DailyEventPanel.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "core/relations/InteractionInDailyData.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "flow/report/DailyEventPanelItem.h"
#include "flow/report/GameEventManager.h"
#include "flow/user/UserManager.h"
#include "map/round/DailyEventPanelData.h"

DailyEventPanel* DailyEventPanel::Instance = nullptr;

void DailyEventPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // The order must match names_ and the indexes in BindParts.
  const char* keys[kParts] = {"waitingGo", "detailGo", "waitingImg", "doingTxt", "title",  "content",
                              "img",       "ok",       "no",         "helpOk",   "helpNo", "detailAnim"};
  for (int i = 0; i < kParts; ++i) uibind::Read(s, keys[i], names_[i]);
}

void DailyEventPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void DailyEventPanel::OnDestroy() {
  PanelBase::OnDestroy();
  // Another panel may have taken over Instance in its own Init, so it is cleared only while it
  // still points here.
  if (Instance == this) Instance = nullptr;
}

void DailyEventPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  waitingGo = uibind::Object(root, names_[0]);
  detailGo = uibind::Object(root, names_[1]);
  waitingImg = uibind::Component<engine::Image>(root, names_[2]);
  doingTxt = uibind::Component<engine::Text>(root, names_[3]);
  title = uibind::Component<engine::Text>(root, names_[4]);
  content = uibind::Component<engine::Text>(root, names_[5]);
  img = uibind::Component<engine::Image>(root, names_[6]);
  ok = uibind::Component<engine::Button>(root, names_[7]);
  no = uibind::Component<engine::Button>(root, names_[8]);
  helpOk = uibind::Component<engine::Button>(root, names_[9]);
  helpNo = uibind::Component<engine::Button>(root, names_[10]);
  detailAnim = uibind::Component<engine::TweenAnimation>(root, names_[11]);
}

void DailyEventPanel::Init(const std::any& d) {
  BindParts();
  Instance = this;
  ShowWaiting();
  PanelBase::Init(d);
}

void DailyEventPanel::Refresh(const std::any& d) {
  const auto* p = std::any_cast<DailyEventPanelData>(&d);
  if (!p) return;
  progress = p->progress;
  if (doingTxt) doingTxt->text = p->DoingThingName;
  // Progress is a percentage and the fill a share: 45 gives 0.45.
  if (waitingImg) waitingImg->fillAmount = static_cast<float>(p->progress) / 100.0f;
  // The flag lets the switch happen once. A further refresh at 100 would otherwise rebuild the
  // rows and start again at the first event.
  if (p->progress >= 100 && !detailShown_) ShowDetail();
}

void DailyEventPanel::ShowWaiting() {
  if (waitingGo) waitingGo->SetActive(true);
  if (detailGo) detailGo->SetActive(false);
}

void DailyEventPanel::ShowDetail() {
  detailShown_ = true;
  if (waitingGo) waitingGo->SetActive(false);
  if (detailGo) detailGo->SetActive(true);
  if (detailAnim) detailAnim->Restart();
  // Without player data there is no date to look up, so the detail view stays up with no events
  // loaded.
  if (!GameManager::pdata) return;
  data = GameEventManager::GetDailyEvent(GameManager::pdata->gameTime);
  ClearPool();
  itemPool.clear();
  for (const auto& d : data) {
    engine::GameObject* row = GetItem();
    auto* chip = row ? row->GetComponent<DailyEventPanelItem>() : nullptr;
    if (chip) chip->Refresh(*d);
    // A missing chip is stored as null too, so that itemPool keeps the same indexes as data.
    itemPool.push_back(chip);
  }
  currentDataIndex = 0;
  // Shows the first event; on a day without events it reports and closes straight away.
  Next();
}

void DailyEventPanel::Next() {
  // With three events, the calls showing them leave the index at 1, 2 and 3; the fourth call finds
  // 3 >= 3, reports the finished day and closes.
  if (currentDataIndex >= static_cast<int>(data.size())) {
    StateHooks::addPlayerEvent("finishdaily", 1, "0");
    Close();
    return;
  }
  // Closes the chip of the event just answered; there is none before the first.
  if (currentItem) currentItem->Close();
  ShowContent(data[static_cast<std::size_t>(currentDataIndex)]);
  // Moved on only after ShowContent, which reads the index to find the chip of the event being
  // shown.
  currentDataIndex += 1;
}

namespace {

void Listen(engine::Button* b, std::function<void()> call) {
  if (!b) return;
  // The same buttons serve every event. Without the removal listeners would pile up, and one click
  // would answer several events.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(call));
}

void Show(engine::Button* b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

}  // namespace

void DailyEventPanel::ShowContent(const std::shared_ptr<GameDailyEventData>& d) {
  currentData = d;
  if (title) title->text = d->title;
  if (content) content->text = d->content;
  if (img) img->sprite = d->fullPicIcon;
  Listen(ok, [this] { Ok(); });
  Listen(helpOk, [this] { Ok(); });
  Listen(no, [this] { No(); });
  Listen(helpNo, [this] { No(); });
  Show(ok, true);
  // Refusing is offered only where the event is a choice; the others can just be confirmed.
  Show(no, d->isBioChoice);
  // Read anew for each event, so a changed setting shows from the next one on. The help buttons do
  // the same as ok and no.
  const bool help = UserManager::Current().dailyHelpBtnSwith;
  Show(helpOk, help);
  Show(helpNo, help && d->isBioChoice);
  const auto at = static_cast<std::size_t>(currentDataIndex);
  currentItem = at < itemPool.size() ? itemPool[at] : nullptr;
}

void DailyEventPanel::Ok() {
  // Events without an interaction, or with one of another type, simply move on. The answer is
  // given before Next, which replaces currentData.
  if (currentData && currentData->interactionEvent) {
    const InteractionInDailyData& act = *currentData->interactionEvent;
    if (act.interType == InteractType::Broken) {
      GameEventManager::AnswerBroken(act);
    } else if (act.interType == InteractType::Giving) {
      GameEventManager::AnswerGiving(act);
    }
  }
  // On at once, while the act's dialogue still shows.
  Next();
}

// Refusing applies nothing to the game here; the event is just passed over.
void DailyEventPanel::No() { Next(); }
