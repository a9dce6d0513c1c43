#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. A press focuses it (and marks its text so that typing replaces it);
// while focused it takes the typed text of each frame, backspace removes the last character and
// return submits. Losing focus ends the edit too. It draws its text (or the placeholder while
// empty) itself. The character limit counts UTF-16 code units; 0 means none.
class InputField : public Selectable, public ISelectHandler {
 public:
  enum class Content { Standard, Integer, Decimal };

  std::string placeholder;
  int characterLimit = 0;
  Content content = Content::Standard;
  float fontSize = 24;
  Color textColor = Color::Black();
  Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
  HAlign halign = HAlign::Left;
  float padding = 8;

  UiEvent<const std::string&> onValueChanged;  // every change of the text
  UiEvent<const std::string&> onEndEdit;       // focus lost or return pressed
  UiEvent<const std::string&> onSubmit;        // return pressed

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  // Focuses it from code (the text is not marked for replacing).
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(const PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void Update() override;
  void OnDisable() override;
  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;

 private:
  std::string accept(const std::string& current, const std::string& typed) const;
  void change(std::string text, bool notify);
  void endEdit(bool submitted);
  std::string text_;
  bool focused_ = false;
  bool replaceOnType_ = false;
};

}  // namespace engine
