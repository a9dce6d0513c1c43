#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// What the event system tells a control about one pointer (a finger, or the mouse as finger 0).
struct PointerEventData {
  int fingerId = 0;
  Vec2 position;       // screen point now
  Vec2 pressPosition;  // screen point where the press began
  Vec2 delta;          // movement since the last frame
  float scrollDelta = 0;
  GameObject* pressObject = nullptr;  // the object that received the press, when any
};

// Components implement the handlers they care about. An event goes to the first object from
// the one under the pointer up through its parents that has a handler of that kind, and to
// every enabled handler component of that object.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// A press and release over the same control, without a drag taken by a control in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// A drag starts once a pressed pointer has moved past the event system's threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// The mouse wheel over a control.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& e) = 0;
};
// Keyboard focus (input fields): a press selects the control under it, or nothing.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
