#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// One visible control as tools and tests see it.
struct UiControlInfo {
  std::string kind;  // "Button", "Toggle", "Dropdown", "InputField", "Slider", "ScrollRect", "Text"
  std::string path;  // object path from its root
  std::string text;  // label, caption, typed text, value
  bool interactable = false;  // always false for texts
  bool pressable = false;     // a button, toggle or drop-down
  std::string extra;          // "on"/"off" for toggles; the placeholder of an empty input field
  Rect rect;                  // the visible part on screen
  ObjectRef object;
  Vec2 center() const { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }
};

// Reading and pressing the UI from tools and tests, through the same paths a player uses.
class UiQuery {
 public:
  // Controls on drawn canvases, active and not clipped away, in drawing order. Texts count when
  // they have something to show.
  static std::vector<UiControlInfo> VisibleControls();
  // One line per control: kind, path, quoted text, interactable / disabled / - (texts), extras.
  static std::string Describe(const UiControlInfo& c);
  static std::string Dump();
  // Every text the player can read now (texts, captions, typed text, placeholders shown).
  static std::vector<std::string> VisibleTexts();
  static bool AnyTextContains(std::string_view part);

  // Visible, interactable buttons, toggles and drop-downs whose text or object name equals `key`.
  static std::vector<UiControlInfo> FindPressable(std::string_view key);
  // The same by the end of the object path, whole names only ("s1/btn" matches ".../s1/btn").
  static std::vector<UiControlInfo> FindPressableByPath(std::string_view pathEnd);
  // Visible input fields.
  static std::vector<UiControlInfo> FindInputFields();
  // A tap at the control's centre reaches it (nothing lies over it there). When not, `instead`
  // gets the object the tap would land on (null when it would land on nothing).
  static bool Reachable(const UiControlInfo& c, GameObject** instead = nullptr);

  // A short tap through the input path: pointer down, one frame, pointer up, one frame.
  // `stepFrame` runs one frame (the host's step in the game, the world's frame in tests).
  static void Tap(Vec2 screen, const std::function<void()>& stepFrame);
  static void Press(const UiControlInfo& c, const std::function<void()>& stepFrame);
};

}  // namespace engine
