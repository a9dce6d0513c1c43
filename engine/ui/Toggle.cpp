/*
 * Runs on/off controls and the groups that tie them together. Configure stores names, Awake turns
 * them into object references, and OnEnable puts the toggle in its group's list until OnDisable or
 * the destructor takes it out. Clicks and setters go through set, which checks the group's rule
 * and has the group turn the others off. While it does so the group lifts its own allowSwitchOff
 * rule, then puts it back.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"

namespace engine {
namespace {

// A group named `name`: the nearest ancestor of that name, or one found below an ancestor.
ToggleGroup* findGroup(const GameObject* from, const std::string& name) {
  // A match without a ToggleGroup does not end the search: it goes on with the next parent, up to
  // the root.
  for (const GameObject* o = from; o; o = o->parent()) {
    if (o->name == name)
      if (auto* g = o->GetComponent<ToggleGroup>()) return g;
    if (GameObject* hit = o->Find(name))
      if (auto* g = hit->GetComponent<ToggleGroup>()) return g;
  }
  return nullptr;
}

}  // namespace

ToggleGroup* Toggle::group() const {
  GameObject* o = group_.get();
  return o ? o->GetComponent<ToggleGroup>() : nullptr;
}

Toggle::~Toggle() { leaveGroup(); }

// Goes by joined_, the list that holds it, and leaves group_ alone, so the next OnEnable joins the
// same group again.
void Toggle::leaveGroup() {
  // A group already gone took its list with it.
  if (GameObject* o = joined_.get())
    if (ToggleGroup* g = o->GetComponent<ToggleGroup>()) g->remove(this);
  joined_ = nullptr;
  groupSlot_ = JoinOrderList<Toggle>::npos;
}

void Toggle::SetGroup(ToggleGroup* g) {
  leaveGroup();
  group_ = g ? g->gameObject() : nullptr;
  if (g && isActiveAndEnabled()) {
    g->add(this);
    if (isOn_) g->turnOthersOff(this, true);
  }
}

void Toggle::SetIsOn(bool on) { set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last toggle on in a strict group stays on.
  if (!on && grouped && !g->allowSwitchOff && g->ActiveToggles().size() == 1) return;
  // Set before the others are turned off, so their listeners already see this one on. With A on
  // and B clicked: B becomes on, A reports false, then B reports true.
  isOn_ = on;
  if (on && grouped) g->turnOthersOff(this, notify);
  showMark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetCheckmark(GameObject* mark) {
  checkmark_ = mark;
  showMark();
}

void Toggle::showMark() {
  if (GameObject* m = checkmark_.get(); m && m->activeSelf() != isOn_) m->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
  if (!checkmarkName_.empty()) checkmark_ = gameObject()->Find(checkmarkName_);
  if (!groupName_.empty()) {
    if (ToggleGroup* g = findGroup(gameObject(), groupName_)) group_ = g->gameObject();
  }
  showMark();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group()) {
    g->add(this);
    if (isOn_ && g->isActiveAndEnabled()) g->turnOthersOff(this, true);
  }
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  leaveGroup();
}

void Toggle::Configure(const nlohmann::json& s) {
  Selectable::Configure(s);
  // Written directly, without events or group checks; Awake then matches the checkmark to it.
  isOn_ = uijson::ReadBool(s, "isOn", isOn_);
  groupName_ = uijson::ReadString(s, "group", groupName_);
  checkmarkName_ = uijson::ReadString(s, "checkmark", checkmarkName_);
}

bool ToggleGroup::AnyTogglesOn() const {
  const auto& list = toggles();
  return std::any_of(list.begin(), list.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  // Walks a copy, since a listener may enable or disable toggles and so change the list.
  for (Toggle* t : std::vector<Toggle*>(toggles())) t->set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::add(Toggle* t) {
  if (t->joined_.get() == gameObject() && toggles_.Contains(t->groupSlot_)) return;
  // Must come before Add: it resets groupSlot_, which Remove later needs.
  t->leaveGroup();
  t->joined_ = gameObject();
  toggles_.Add(t, t->groupSlot_);
}

void ToggleGroup::remove(Toggle* t) {
  if (t->joined_.get() != gameObject()) return;
  toggles_.Remove(t->groupSlot_);
  t->joined_ = nullptr;
}

void ToggleGroup::turnOthersOff(Toggle* on, bool notify) {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;  // the one turned on keeps the group valid
  for (Toggle* t : std::vector<Toggle*>(toggles()))
    if (t != on && t->isOn()) t->set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::ensureValidState() {
  const auto on = ActiveToggles();
  if (on.size() > 1) {
    // The first to join wins: with the second and third on, the second stays on.
    turnOthersOff(on.front(), true);
  } else if (on.empty() && !allowSwitchOff && !toggles().empty()) {
    toggles().front()->SetIsOn(true);
  }
}

void ToggleGroup::Start() { ensureValidState(); }

void ToggleGroup::Configure(const nlohmann::json& s) {
  allowSwitchOff = uijson::ReadBool(s, "allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
