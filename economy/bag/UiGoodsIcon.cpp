/*
 * Finds a picture and a text by configurable names and fills them on Init.
 */
#include "economy/bag/UiGoodsIcon.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UiGoodsIcon::Configure(const nlohmann::json& s) {
  // The names are used once, in Bind, so settings must be read before it runs.
  uibind::Read(s, "img", imgName_);
  uibind::Read(s, "resultNumberTxt", txtName_);
}

void UiGoodsIcon::Awake() { Bind(); }

void UiGoodsIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  // A part assigned beforehand is kept.
  if (!img) img = uibind::Component<engine::Image>(gameObject(), imgName_);
  if (!resultNumberTxt) resultNumberTxt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void UiGoodsIcon::Init(const std::string& path, const std::string& count) {
  Bind();
  if (img) img->sprite = path;
  if (resultNumberTxt) resultNumberTxt->text = count;
}
