/*
 * Shows one line of text and schedules its own removal, looking the text part up in Awake or, if
 * that found nothing yet, in Init.
 */
#include "core/ui/TitleMsgPanel.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

void TitleMsgPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  uibind::Read(s, "deadTime", deadTime);
  uibind::Read(s, "txt", txtName_);
}

void TitleMsgPanel::Awake() {
  PanelBase::Awake();
  if (!txt) txt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void TitleMsgPanel::Init(const std::any& data) {
  if (!txt) txt = uibind::Component<engine::Text>(gameObject(), txtName_);
  std::string text;
  // The pointer form of any_cast yields null for another type instead of throwing, so data that is
  // neither a std::string nor a const char* shows an empty line.
  if (const auto* s = std::any_cast<std::string>(&data)) {
    text = *s;
  } else if (const auto* c = std::any_cast<const char*>(&data); c && *c) {
    text = *c;
  }
  if (txt) txt->text = text;
  engine::World::Destroy(gameObject(), deadTime);
}
