/*
 * Paints one label chip for a report entry: the entry's type picks a word and, for three of the
 * types, a configured tint. Both painting calls bind the text and image parts first, so they work
 * whether or not Awake has run, and they skip a part that was not found.
 */
#include "flow/report/DailyEventPanelItem.h"

#include <nlohmann/json.hpp>

#include "core/state/GameDailyEventData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowUi.h"

void DailyEventPanelItem::Configure(const nlohmann::json& s) {
  flowui::Read(s, "tribe", tribe);
  flowui::Read(s, "hero", hero);
  flowui::Read(s, "Enemy", Enemy);
  flowui::Read(s, "grey", grey);
}

void DailyEventPanelItem::Awake() { Bind(); }

void DailyEventPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  txt = uibind::Component<engine::Text>(gameObject(), "txt");
  img = uibind::Component<engine::Image>(gameObject(), "img");
  if (!img) img = gameObject()->GetComponent<engine::Image>();
}

void DailyEventPanelItem::Refresh(const GameDailyEventData& d) {
  Bind();
  std::string word;
  const engine::Color* colour = nullptr;
  // newMission, police and health leave the colour null, so the image keeps the tint it already
  // had. A type not listed here also blanks the text.
  switch (d.type) {
    case GameEventType::hero:
      word = "将领";
      colour = &hero;
      break;
    case GameEventType::enemy:
      word = "敌人";
      colour = &Enemy;
      break;
    case GameEventType::tribe:
      word = "部落";
      colour = &tribe;
      break;
    case GameEventType::newMission:
      word = "任务";
      break;
    case GameEventType::police:
      word = "治安";
      break;
    case GameEventType::health:
      word = "健康";
      break;
    default:
      break;
  }
  if (txt) txt->text = word;
  if (img && colour) img->color = *colour;
}

void DailyEventPanelItem::Close() {
  Bind();
  if (img) img->color = grey;
}
