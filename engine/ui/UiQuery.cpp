/*
 * Turns the walk over the UI tree into a flat list of control descriptions and drives taps through
 * the input layer. VisibleControls is the root of the reading side: the dump, the text list and
 * the finders each take a new snapshot from it and filter that. Nothing is kept between calls, so
 * a result describes the UI at the moment of the call and should be fetched again after a frame
 * has run. Pressing uses the centre stored in such a snapshot.
 */
#include "engine/ui/UiQuery.h"

#include <cstdio>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Escapes newlines, quotes and backslashes, so a text with line breaks still takes one line of the
// dump.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

UiControlInfo base(const UiNode& n, const char* kind) {
  UiControlInfo c;
  c.kind = kind;
  c.path = n.object->Path();
  // The clipped rectangle is stored so that center() falls in the part that shows. A 100 wide
  // control with only its left 40 inside the clip is tapped 20 from its left edge, not 50.
  c.rect = Intersect(n.rect, n.clip);
  c.object = n.object;
  return c;
}

// Each component takes the first branch that fits and so gives at most one entry, but an object
// with several controls gives several entries with the same path. The order of the casts matters
// for any type that derives from another one tested here.
void describeNode(const UiNode& n, std::vector<UiControlInfo>& out) {
  for (const auto& comp : n.object->components()) {
    if (comp->destroyed() || !comp->enabled()) continue;
    Behaviour* b = comp.get();
    if (auto* t = dynamic_cast<Toggle*>(b)) {
      UiControlInfo c = base(n, "Toggle");
      c.text = t->labelText();
      // Both must agree: the control's own state and the flag gathered from the canvas groups
      // above it.
      c.interactable = t->IsInteractable() && n.interactable;
      c.pressable = true;
      c.extra = t->isOn() ? "on" : "off";
      out.push_back(std::move(c));
    } else if (auto* d = dynamic_cast<Dropdown*>(b)) {
      UiControlInfo c = base(n, "Dropdown");
      c.text = d->captionText();
      c.interactable = d->IsInteractable() && n.interactable;
      c.pressable = true;
      out.push_back(std::move(c));
    } else if (auto* f = dynamic_cast<InputField*>(b)) {
      UiControlInfo c = base(n, "InputField");
      c.text = f->text();
      c.interactable = f->IsInteractable() && n.interactable;
      if (f->text().empty()) c.extra = f->placeholder;
      out.push_back(std::move(c));
    } else if (auto* s = dynamic_cast<Slider*>(b)) {
      UiControlInfo c = base(n, "Slider");
      c.text = number(s->value());
      c.interactable = s->IsInteractable() && n.interactable;
      out.push_back(std::move(c));
    } else if (auto* btn = dynamic_cast<Button*>(b)) {
      UiControlInfo c = base(n, "Button");
      c.text = btn->labelText();
      c.interactable = btn->IsInteractable() && n.interactable;
      c.pressable = true;
      out.push_back(std::move(c));
    } else if (dynamic_cast<ScrollRect*>(b)) {
      UiControlInfo c = base(n, "ScrollRect");
      c.interactable = n.interactable;
      out.push_back(std::move(c));
    } else if (auto* t = dynamic_cast<Text*>(b)) {
      // A text faded out by its own colour or by its groups counts as not shown: colour alpha 1
      // under a group alpha of 0 gives 0 and is left out.
      if (t->text.empty() || t->color.a * n.alpha <= 0) continue;
      UiControlInfo c = base(n, "Text");
      c.text = t->text;
      out.push_back(std::move(c));
    }
  }
}

bool pathEndsWith(const std::string& path, std::string_view end) {
  if (end.empty() || path.size() < end.size()) return false;
  if (path.compare(path.size() - end.size(), end.size(), end) != 0) return false;
  // The match must begin at a name boundary. For the end "s1/btn", the path "a/s1/btn" has '/'
  // just before the match and passes, while "a/xs1/btn" has 'x' there and fails.
  return path.size() == end.size() || path[path.size() - end.size() - 1] == '/';
}

}  // namespace

std::vector<UiControlInfo> UiQuery::VisibleControls() {
  std::vector<UiControlInfo> out;
  WalkUi([&](const UiNode& n) {
    // A hidden node is skipped alone; the walk still goes on to its children, which are tested by
    // their own rectangles.
    if (n.Visible()) describeNode(n, out);
  });
  return out;
}

std::string UiQuery::Describe(const UiControlInfo& c) {
  std::string line = c.kind + "\t" + c.path + "\t" + quoted(c.text) + "\t";
  line += c.kind == "Text" ? "-" : (c.interactable ? "interactable" : "disabled");
  if (c.kind == "InputField" && !c.extra.empty()) {
    line += "\tplaceholder " + quoted(c.extra);
  } else if (!c.extra.empty()) {
    line += "\t" + c.extra;
  }
  return line;
}

std::string UiQuery::Dump() {
  std::string out;
  for (const UiControlInfo& c : VisibleControls()) out += Describe(c) + "\n";
  return out;
}

std::vector<std::string> UiQuery::VisibleTexts() {
  std::vector<std::string> out;
  for (const UiControlInfo& c : VisibleControls()) {
    if (c.kind == "Text" || c.kind == "Dropdown" || (c.kind == "InputField" && !c.text.empty()))
      out.push_back(c.text);
    // An empty field contributes its placeholder instead of its text, so a field adds at most one
    // string.
    if (c.kind == "InputField" && c.text.empty() && !c.extra.empty()) out.push_back(c.extra);
  }
  return out;
}

bool UiQuery::AnyTextContains(std::string_view part) {
  for (const std::string& t : VisibleTexts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

std::vector<UiControlInfo> UiQuery::FindPressable(std::string_view key) {
  std::vector<UiControlInfo> out;
  // The temporary list lives until the loop ends and belongs to no one else, so matches can be
  // moved out of it.
  for (UiControlInfo& c : VisibleControls()) {
    if (!c.pressable || !c.interactable) continue;
    GameObject* o = c.object.get();
    // One test covers both ways to match, so an entry whose text and object name both equal the
    // key is added once.
    if (c.text == key || (o && o->name == key)) out.push_back(std::move(c));
  }
  return out;
}

std::vector<UiControlInfo> UiQuery::FindPressableByPath(std::string_view end) {
  std::vector<UiControlInfo> out;
  for (UiControlInfo& c : VisibleControls())
    if (c.pressable && c.interactable && pathEndsWith(c.path, end)) out.push_back(std::move(c));
  return out;
}

std::vector<UiControlInfo> UiQuery::FindInputFields() {
  std::vector<UiControlInfo> out;
  for (UiControlInfo& c : VisibleControls())
    if (c.kind == "InputField") out.push_back(std::move(c));
  return out;
}

bool UiQuery::Reachable(const UiControlInfo& c, GameObject** instead) {
  // The reference may have gone null since the snapshot; a control hit by the ray then gives
  // false.
  GameObject* target = c.object.get();
  GameObject* hit = EventSystem::Raycast(c.center());
  // Filled in on success as well, before the climb, so it names the object hit and not the control
  // found above it.
  if (instead) *instead = hit;
  // The tap goes to the first control at or above the object hit.
  for (GameObject* o = hit; o; o = o->parent())
    if (o->GetComponent<Selectable>()) return target && o == target;
  return false;
}

void UiQuery::Tap(Vec2 p, const std::function<void()>& stepFrame) {
  // A frame runs after each event, so press and release are handled in separate frames. Both use
  // the same point, which keeps the gesture from moving.
  Input::PointerDown(0, p);
  stepFrame();
  Input::PointerUp(0, p);
  stepFrame();
}

void UiQuery::Press(const UiControlInfo& c, const std::function<void()>& stepFrame) { Tap(c.center(), stepFrame); }

}  // namespace engine
