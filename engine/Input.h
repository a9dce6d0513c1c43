#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen point, origin lower-left, in screen units
  Vec2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
  float deltaTime = 0;
};

// Touches, mouse, wheel and keys. Backends (window or test driver) feed events at any time;
// BeginFrame turns them into this frame's state. A touch that ended this frame is still listed,
// with phase Ended. The mouse's left button is finger 0 when it is fed as a touch; the right (1)
// and middle (2) buttons are fed as buttons of their own and never make a touch.
class Input {
 public:
  // Feeding.
  static void PointerDown(int finger, Vec2 screen);
  static void PointerMove(int finger, Vec2 screen);
  static void PointerUp(int finger, Vec2 screen);
  static void MouseMove(Vec2 screen);
  // The right (1) or middle (2) button pressed or released at a screen point; other buttons
  // are ignored (the left one arrives as finger 0).
  static void MouseButtonDown(int button, Vec2 screen);
  static void MouseButtonUp(int button, Vec2 screen);
  static void Wheel(float delta);
  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  static void Text(std::string_view utf8);

  // Called once at the start of every frame.
  static void BeginFrame(float dt);

  // Queries.
  static int touchCount();
  static const std::vector<Touch>& touches();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static float mouseScrollDelta();
  // Keys by name: "x", "escape", "return", "space", "left", "f1", ... (lower case).
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static const std::string& inputString();
  static bool anyPending();

  static inline bool multiTouchEnabled = true;
  static void Reset();
};

}  // namespace engine
