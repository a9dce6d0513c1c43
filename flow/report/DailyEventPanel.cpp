#include "flow/report/DailyEventPanel.h"

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/round/DailyEventPanelData.h"

DailyEventPanel* DailyEventPanel::Instance = nullptr;

namespace {

// This week's saved entries, or the one calm-week entry (not saved) when there are none.
std::vector<std::shared_ptr<GameDailyEventData>> ThisWeeksEntries() {
  std::vector<std::shared_ptr<GameDailyEventData>> out;
  if (!GameManager::pdata) return out;
  const GameTime now = GameManager::pdata->gameTime;
  for (const auto& e : GameManager::pdata->_dailyEvents.View())
    if (e && e->time == now) out.push_back(e);
  if (!out.empty()) return out;
  auto calm = std::make_shared<GameDailyEventData>();
  calm->time = now;
  calm->id = Util::GetGameTimeStr() + "randomSeed";
  calm->type = GameEventType::tribe;
  calm->title = "平静的一周";
  calm->content = "这一回合没有什么特别的事情";
  calm->reporter = "cm";
  calm->fullPicIcon = std::string(Const::heroTexture) + "cm";
  out.push_back(calm);
  return out;
}

}  // namespace

void DailyEventPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  const char* keys[9] = {"waitingGo", "detailGo", "waitingImg", "doingTxt", "title", "content", "img", "ok", "no"};
  for (int i = 0; i < 9; ++i) uibind::Read(s, keys[i], names_[i]);
}

void DailyEventPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void DailyEventPanel::OnDestroy() {
  PanelBase::OnDestroy();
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
  if (waitingImg) waitingImg->fillAmount = static_cast<float>(p->progress) / 100.0f;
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
  data = ThisWeeksEntries();
  currentDataIndex = 0;
  Next();
}

void DailyEventPanel::Next() {
  if (currentDataIndex >= static_cast<int>(data.size())) {
    StateHooks::addPlayerEvent("finishdaily", 1, "0");
    Close();
    return;
  }
  ShowContent(data[static_cast<std::size_t>(currentDataIndex)]);
  currentDataIndex += 1;
}

void DailyEventPanel::ShowContent(const std::shared_ptr<GameDailyEventData>& d) {
  currentData = d;
  if (title) title->text = d->title;
  if (content) content->text = d->content;
  if (img) img->sprite = d->fullPicIcon;
  if (ok) {
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([this] { Ok(); });
    ok->gameObject()->SetActive(true);
  }
  if (no) {
    no->onClick.RemoveAllListeners();
    no->onClick.AddListener([this] { No(); });
    no->gameObject()->SetActive(d->isBioChoice);
  }
}

void DailyEventPanel::Ok() { Next(); }

void DailyEventPanel::No() { Next(); }
