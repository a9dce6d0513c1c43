/*
 * Fills a mission's title, progress and text from the row handed over as std::any. Awake and Init
 * both bind the parts, so whichever runs first does the lookup and the other returns at the flag.
 */
#include "flow/hud/MissionPanel.h"

#include <memory>

#include "core/rules/MissionConfig.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Text.h"
#include "flow/report/GameEventManager.h"

void MissionPanel::Awake() {
  PanelBase::Awake();
  Bind();
}

void MissionPanel::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  progressTxt = uibind::Component<engine::Text>(root, "progressTxt");
  introductionTxt = uibind::Component<engine::Text>(root, "introductionTxt");
}

void MissionPanel::Init(const std::any& data) {
  Bind();
  PanelBase::Init(data);
}

void MissionPanel::Refresh(const std::any& data) {
  // The any must hold exactly this shared_ptr type, const row included. Anything else, or a null
  // row, leaves the texts as they were.
  const auto* row = std::any_cast<std::shared_ptr<const KivaConfigReader::MissionConfig>>(&data);
  if (!row || !*row) return;
  const auto& m = **row;
  if (nameTxt) nameTxt->text = m.Title;
  // The count is printed as returned and not capped here, so 5 of 3 would read "进度:5/3".
  if (progressTxt)
    progressTxt->text = "进度:" + std::to_string(GameEventManager::GetPlayerEventCount(m.MissionId, m.MissionSubId)) +
                        "/" + std::to_string(m.MissionCount);
  if (introductionTxt) introductionTxt->text = m.Content;
}
