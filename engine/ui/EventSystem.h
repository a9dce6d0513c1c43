#pragma once
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// Routes pointers to the UI once a frame, after Input::BeginFrame (ProcessUiInput). For each
// touch (the mouse is finger 0) it finds the topmost object under it that takes pointers (canvas
// order, then children over parents and later siblings over earlier ones; clipped parts do not
// count) and sends press, release, click, drag and wheel events up from there (see
// PointerEvents.h). A press also moves the keyboard focus to the control under it, or clears it.
class EventSystem {
 public:
  // One frame of pointer routing.
  static void Process();

  // The topmost object taking pointers at a screen point, or null.
  static GameObject* Raycast(Vec2 screen);
  // Some UI takes pointers at this screen point now.
  static bool IsPointerOverUI(Vec2 screen);
  // The finger was over the UI when this frame's input was routed (a touch that ended this
  // frame still counts); false for a finger that is not down.
  static bool IsPointerOverUI(int fingerId);
  // A UI control is being dragged with some finger (a scroll list, a slider).
  static bool IsDraggingUI();

  // Keyboard focus.
  static GameObject* selected();
  static void SetSelected(GameObject* obj);

  // How far (in screen points) a press moves before it becomes a drag.
  static inline float dragThreshold = 8;

  // Forgets every pointer and the focus (tests, scene teardown).
  static void Reset();
};

}  // namespace engine
