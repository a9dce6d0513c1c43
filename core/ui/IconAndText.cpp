/*
 * Binds an icon and a text by name once, then lets a pooled row be refilled many times without
 * keeping an earlier tint.
 */
#include "core/ui/IconAndText.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IconAndText::Configure(const nlohmann::json& s) {
  uibind::Read(s, "icon", iconName_);
  uibind::Read(s, "txt", txtName_);
}

void IconAndText::Awake() { Bind(); }

void IconAndText::Bind() {
  if (bound_) return;
  bound_ = true;
  if (!icon) icon = uibind::Component<engine::Image>(gameObject(), iconName_);
  if (!txt) txt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void IconAndText::Init(const std::string& pic, const std::string& content, const std::string& _id) {
  Bind();
  // The colour is saved before any Red call that follows Init: white text turned red becomes white
  // again at the next Init.
  if (firsetIn) {
    if (txt) origin = txt->color;
    firsetIn = false;
  } else if (txt) {
    txt->color = origin;
  }
  id = _id;
  if (icon) icon->sprite = pic;
  if (txt) txt->text = content;
}

void IconAndText::SetColor(engine::Color c) {
  Bind();
  if (txt) txt->color = c;
}

void IconAndText::Red() { SetColor({1, 0, 0, 1}); }
