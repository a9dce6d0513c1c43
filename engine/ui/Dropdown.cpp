#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// The list draws over every dialog.
constexpr int kListSortOrder = 30000;

RectTransform* placeAt(GameObject* o, Rect r) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->sizeDelta = {r.w, r.h};
  rt->SetAnchoredPosition({r.x, r.y});
  return rt;
}

}  // namespace

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  caption_.clear();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) AddOption({t, {}});
}

void Dropdown::AddOption(Option option) {
  options_.push_back(std::move(option));
  if (options_.size() == 1) RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  caption_ = value_ >= 0 && value_ < static_cast<int>(options_.size())
                 ? options_[static_cast<size_t>(value_)].text
                 : std::string();
}

void Dropdown::SetValue(int index) { set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { set(index, false); }

void Dropdown::set(int index, bool notify) {
  if (options_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  if (index == value_) {
    RefreshShownValue();
    return;
  }
  value_ = index;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::Show() {
  if (IsExpanded() || !gameObject()) return;
  auto space = SpaceOf(*gameObject());
  if (!space) return;
  const Rect at = space->screen();
  const float sw = static_cast<float>(Screen::width), sh = static_cast<float>(Screen::height);

  GameObject* root = GameObject::Create("DropdownList");
  root->AddComponent<Canvas>()->sortOrder = kListSortOrder;
  list_ = root;

  GameObject* blocker = GameObject::Create("blocker", root);
  placeAt(blocker, {0, 0, sw, sh});
  blocker->AddComponent<Image>()->color = Color::Clear();
  blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });

  // Below the control when it fits, else above it, and never off the screen.
  const float h = rowHeight * static_cast<float>(options_.size());
  float y = at.y - h;
  if (y < 0) y = at.y + at.h + h <= sh ? at.y + at.h : std::max(0.0f, sh - h);
  GameObject* panel = GameObject::Create("list", root);
  placeAt(panel, {at.x, y, at.w, h});
  panel->AddComponent<Image>()->color = listColor;

  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* row = GameObject::Create("Item " + std::to_string(i), panel);
    placeAt(row, {0, h - rowHeight * static_cast<float>(i + 1), at.w, rowHeight});
    auto* bg = row->AddComponent<Image>();
    bg->color = static_cast<int>(i) == value_ ? Color{0.85f, 0.85f, 0.85f, 1} : listColor;
    bg->sprite = options_[i].image;
    const int index = static_cast<int>(i);
    row->AddComponent<Button>()->onClick.AddListener([this, index] {
      SetValue(index);
      Hide();
    });
    GameObject* label = GameObject::Create("label", row);
    auto* rt = label->AddComponent<RectTransform>();
    rt->SetMargins(10, 10, 0, 0);
    auto* t = label->AddComponent<Text>();
    t->text = options_[i].text;
    t->fontSize = fontSize;
    t->color = textColor;
    t->halign = HAlign::Left;
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) World::Destroy(l);
  list_ = {};
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::DrawUi(const UiNode& node, DrawList& out) const {
  if (caption_.empty()) return;
  DrawText d;
  d.text = caption_;
  d.rect = {node.rect.x + 10, node.rect.y, node.rect.w - 20, node.rect.h};
  d.fontSize = fontSize * node.scale();
  d.color = Tinted(textColor, Tint(node));
  d.color.a *= node.alpha;
  d.halign = HAlign::Left;
  d.wrap = false;
  out.commands.push_back(std::move(d));
}

void Dropdown::Configure(const nlohmann::json& s) {
  Selectable::Configure(s);
  fontSize = uijson::ReadFloat(s, "size", fontSize);
  textColor = uijson::ReadColor(s, "color", textColor);
  listColor = uijson::ReadColor(s, "listColor", listColor);
  rowHeight = uijson::ReadFloat(s, "rowHeight", rowHeight);
  if (auto it = s.find("options"); it != s.end() && it->is_array()) {
    options_.clear();
    for (const auto& o : *it)
      if (o.is_string()) options_.push_back({o.get<std::string>(), {}});
  }
  value_ = std::clamp(uijson::ReadInt(s, "value", value_), 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshShownValue();
}

}  // namespace engine
