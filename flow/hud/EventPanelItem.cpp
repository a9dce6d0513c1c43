/*
 * Shows the current tutorial mission in the HUD. Init reads the mission index from the running
 * game, asks MainPage for its row and the number of rows, and takes the progress from
 * GameEventManager. It does not follow changes by itself: call Init again when the mission or its
 * count changes.
 */
#include "flow/hud/EventPanelItem.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/rules/MissionConfig.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "flow/hud/MainPage.h"
#include "flow/report/GameEventManager.h"

namespace {

// "{0}/{1}" style heading with two numbers.
std::string Heading(int id, int rows) {
  // Both placeholders must stay in this text, since replace throws when find returns npos. Id 3 of
  // 12 rows gives "新手引导任务3/12".
  std::string t = "新手引导任务{0}/{1}";
  t.replace(t.find("{0}"), 3, std::to_string(id));
  t.replace(t.find("{1}"), 3, std::to_string(rows));
  return t;
}

}  // namespace

std::string EventPanelItem::ShortContent(const std::string& content) {
  // A text of exactly 30 units is shown whole; one of 31 is cut to 30 and gets the hint on a new
  // line.
  if (engine::utf8::Utf16Length(content) <= 30) return content;
  return std::string(engine::utf8::PrefixOfUtf16Units(content, 30)) + "\n(点击查看详情)";
}

void EventPanelItem::Configure(const nlohmann::json& s) { uibind::Read(s, "isNewMissionItem", isNewMissionItem); }

void EventPanelItem::Awake() { Bind(); }

void EventPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  newMissionTitle = uibind::Component<engine::Text>(root, "newMissionTitle");
  titleTxt = uibind::Component<engine::Text>(root, "titleTxt");
  contentTxt = uibind::Component<engine::Text>(root, "contentTxt");
  progressTxt = uibind::Component<engine::Text>(root, "progressTxt");
  btn = uibind::Component<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
}

void EventPanelItem::Init() {
  Bind();
  // An index of -1 means there is no current mission. Like a missing row below, it leaves the
  // item's texts and listener as they were.
  if (!GameManager::pdata || GameManager::pdata->CurrentMissionIndex == -1) return;
  int rows = 0;
  auto row = MainPage::GetMission(GameManager::pdata->CurrentMissionIndex, rows);
  if (!row) return;
  if (isNewMissionItem && newMissionTitle) newMissionTitle->text = Heading(row->Id, rows);
  if (titleTxt) titleTxt->text = row->Title;
  if (contentTxt) contentTxt->text = ShortContent(row->Content);
  // The count is shown as it comes, without a cap at the mission's target here.
  if (progressTxt)
    progressTxt->text = std::to_string(GameEventManager::GetPlayerEventCount(row->MissionId, row->MissionSubId)) + "/" +
                        std::to_string(row->MissionCount);
  if (btn) {
    // Init runs repeatedly on the same button; without this, one tap would open the panel once per
    // earlier call. The new listener holds the row shown now, so the panel matches the item's
    // text.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([row] { UIManager::ShowPanel(PanelName::MissionPanel, row, false); });
  }
}
