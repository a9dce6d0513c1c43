/*
 * Edits one line of text while the field has the EventSystem's focus. Focus arrives through
 * OnSelect or ActivateInputField; Update then feeds each frame's typing through accept and change,
 * and edits finish in endEdit, which fires the events once. SetSelected calls back into OnSelect
 * and OnDeselect, so the order in which focused_ is changed matters throughout.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(const std::string& t) { change(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { change(t, false); }

void InputField::change(std::string t, bool notify) {
  if (characterLimit > 0) t = std::string(utf8::PrefixOfUtf16Units(t, characterLimit));
  // Compared after the cut, so typing past the limit leaves the text as it was and fires no event.
  if (t == text_) return;
  text_ = std::move(t);
  if (notify) onValueChanged.Invoke(text_);
}

// Filters byte by byte against the text built so far: in Decimal, "1.2" plus "a.5" gives "1.25",
// as the letter and the second point are dropped. A minus passes only as the first character.
std::string InputField::accept(const std::string& current, const std::string& typed) const {
  std::string out = current;
  for (size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (content != Content::Standard) {
      const bool digit = c >= '0' && c <= '9';
      const bool sign = c == '-' && out.empty();
      const bool point = content == Content::Decimal && c == '.' && out.find('.') == std::string::npos;
      if (!digit && !sign && !point) continue;
    }
    out.push_back(c);
  }
  return out;
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (EventSystem::selected() != gameObject()) EventSystem::SetSelected(gameObject());
  // SetSelected sets this through OnSelect, but is skipped when the field is already selected, for
  // example after an edit that ended without losing the selection.
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (EventSystem::selected() == gameObject()) {
    // Clearing the selection reaches endEdit through OnDeselect.
    EventSystem::SetSelected(nullptr);
  } else {
    endEdit(false);
  }
}

void InputField::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // A press during an edit stops here, so text being typed is not marked for replacing.
  if (!IsInteractable() || focused_) return;
  ActivateInputField();
  replaceOnType_ = true;
}

void InputField::OnSelect() { focused_ = IsInteractable(); }
void InputField::OnDeselect() { endEdit(false); }

void InputField::endEdit(bool submitted) {
  if (!focused_) return;
  // Cleared before the events, so a listener that moves the focus cannot end the same edit twice.
  focused_ = false;
  replaceOnType_ = false;
  onEndEdit.Invoke(text_);
  if (submitted) onSubmit.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string typed = utf8::WithoutControls(Input::inputString());
  if (!typed.empty()) {
    // Marked text goes even when nothing typed is accepted: "x" typed over a marked "12" in an
    // Integer field leaves it empty.
    change(accept(replaceOnType_ ? std::string() : text_, typed), true);
    replaceOnType_ = false;
  }
  if (Input::GetKeyDown("backspace")) {
    std::string t = replaceOnType_ ? std::string() : text_;
    // On marked text, backspace clears everything instead of one character.
    if (!replaceOnType_) utf8::PopBack(t);
    replaceOnType_ = false;
    change(std::move(t), true);
  }
  if (Input::GetKeyDown("return") || Input::GetKeyDown("enter")) {
    // Ends as submitted first; the OnDeselect that follows finds the field unfocused and does
    // nothing.
    endEdit(true);
    if (EventSystem::selected() == gameObject()) EventSystem::SetSelected(nullptr);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Cleared before the selection is dropped, so that step does not fire onEndEdit.
  focused_ = false;
  replaceOnType_ = false;
  if (EventSystem::selected() == gameObject()) EventSystem::SetSelected(nullptr);
}

void InputField::DrawUi(const UiNode& node, DrawList& out) const {
  const bool empty = text_.empty();
  if (empty && placeholder.empty() && !focused_) return;
  DrawText d;
  d.text = empty ? placeholder : text_;
  // The bar is the caret; a focused empty field shows it in place of the placeholder.
  if (focused_) d.text = empty ? std::string("|") : text_ + "|";
  d.rect = {node.rect.x + padding, node.rect.y, node.rect.w - 2 * padding, node.rect.h};
  d.fontSize = fontSize * node.scale();
  d.color = (empty && !focused_) ? placeholderColor : textColor;
  if (!IsInteractable()) d.color = Tinted(d.color, disabledTint);
  d.color.a *= node.alpha;
  d.halign = halign;
  d.valign = VAlign::Middle;
  d.wrap = false;
  out.commands.push_back(std::move(d));
}

void InputField::Configure(const nlohmann::json& s) {
  Selectable::Configure(s);
  placeholder = uijson::ReadString(s, "placeholder", placeholder);
  characterLimit = uijson::ReadInt(s, "limit", characterLimit);
  const std::string c = uijson::ReadString(s, "content", "");
  if (c == "integer") content = Content::Integer;
  if (c == "decimal") content = Content::Decimal;
  fontSize = uijson::ReadFloat(s, "size", fontSize);
  textColor = uijson::ReadColor(s, "color", textColor);
  placeholderColor = uijson::ReadColor(s, "placeholderColor", placeholderColor);
  Vec2 place;
  if (uijson::ReadPlace(s, "align", place)) halign = uijson::HAlignOf(place);
  // Read last so the limit above already applies; listeners are not told.
  change(uijson::ReadString(s, "text", text_), false);
}

}  // namespace engine
