#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A choice among options. It shows a caption (the chosen option's text unless code sets another);
// a tap opens the list of options over everything else, as its own screen canvas named
// "DropdownList" with one button per option ("Item 0", "Item 1", ... each labelled with its
// option) above a clear blocker that closes the list when tapped outside it.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct Option {
    std::string text;
    std::string image;
  };

  float fontSize = 24;
  Color textColor = Color::Black();
  Color listColor = Color::White();
  float rowHeight = 48;
  UiEvent<int> onValueChanged;

  const std::vector<Option>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOption(Option option);
  int value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  const std::string& captionText() const { return caption_; }
  // Shows another caption without choosing an option.
  void SetCaptionText(std::string text) { caption_ = std::move(text); }
  // The caption back to the chosen option's text.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.get(); }

  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;
  void DrawUi(const UiNode& node, DrawList& out) const override;
  void Configure(const nlohmann::json& settings) override;

 private:
  void set(int index, bool notify);
  std::vector<Option> options_;
  int value_ = 0;
  std::string caption_;
  ObjectRef list_;
};

}  // namespace engine
