/*
 * Keeps one record per finger from press to release and turns each frame's touches into handler
 * calls on UI objects. Process raycasts every touch and passes it by phase to press, move or
 * release; each looks for handlers on the object hit and then up through its parents. Pointer
 * records, the over-UI flags and the focus share one static State, which Reset empties. Wheel
 * input needs no record and is routed last, at the mouse position.
 */
#include "engine/ui/EventSystem.h"

#include <map>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct Pointer {
  Vec2 pressPosition;
  ObjectRef press;  // the object that took the press (down and up go to it)
  ObjectRef click;  // the click handler found at the press
  ObjectRef drag;   // the drag handler found at the press
  // Turns true once the threshold is passed and stays so until release, even if the finger comes
  // back to where it started.
  bool dragging = false;
  // Set by press; cleared when another control takes the drag or when the touch is canceled.
  bool eligibleForClick = false;
};

struct State {
  std::map<int, Pointer> pointers;
  std::map<int, bool> overUi;  // per finger, this frame
  ObjectRef selected;
};

State& S() {
  static State s;
  return s;
}

// Destroyed and disabled components do not count, so the search in findHandler goes on past an
// object whose only handler is switched off.
template <class I>
bool hasHandler(const GameObject& o) {
  for (const auto& c : o.components())
    if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
  return false;
}

template <class I>
GameObject* findHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if (hasHandler<I>(*o)) return o;
  return nullptr;
}

// Calls `f` on every enabled handler of kind I on `o`.
template <class I, class F>
void send(GameObject* o, F&& f) {
  if (!o) return;
  // The handlers are gathered before the first call, so a callback that adds components does not
  // disturb the walk over components().
  std::vector<I*> handlers;
  for (const auto& c : o->components())
    if (!c->destroyed() && c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
  for (I* h : handlers) f(h);
}

PointerEventData eventFor(const Touch& t, const Pointer& p) {
  PointerEventData e;
  e.fingerId = t.fingerId;
  e.position = t.position;
  e.pressPosition = p.pressPosition;
  e.delta = t.deltaPosition;
  e.pressObject = p.press.get();
  return e;
}

void press(const Touch& t, GameObject* hit) {
  Pointer& p = S().pointers[t.fingerId];
  p = Pointer{};
  p.pressPosition = t.position;
  // Focus goes to the control pressed, or nowhere.
  GameObject* focus = findHandler<ISelectHandler>(hit);
  // This only takes focus away; gaining it is left to the control's own handler, as InputField
  // does in OnPointerDown. Pressing the control that already has the focus changes nothing, so its
  // edit goes on.
  if (focus != S().selected.get()) EventSystem::SetSelected(nullptr);
  GameObject* down = findHandler<IPointerDownHandler>(hit);
  GameObject* click = findHandler<IPointerClickHandler>(hit);
  // Without a down handler the click object stands in as the pressed one, so move can still tell
  // whether a drag belongs to another control.
  p.press = down ? down : click;
  p.click = click;
  p.drag = findHandler<IDragHandler>(hit);
  p.eligibleForClick = true;
  // Built after p.press is set, because eventFor copies it into pressObject.
  const PointerEventData e = eventFor(t, p);
  send<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
}

void move(const Touch& t, Pointer& p) {
  GameObject* drag = p.drag.get();
  if (!drag) return;
  if (!p.dragging) {
    // Measured from the press position, not from the last frame: with a threshold of 8, two moves
    // of 5 points the same way begin a drag on the second.
    if ((t.position - p.pressPosition).Length() < EventSystem::dragThreshold) return;
    p.dragging = true;
    PointerEventData e = eventFor(t, p);
    // A drag taken by another control (a list under a button) cancels the press.
    if (GameObject* pressed = p.press.get(); pressed && pressed != drag) {
      // The pressed control gets its up event before the drag begins. Emptying press then keeps
      // release from sending a second one. When the pressed object is itself the drag handler,
      // this is skipped and a click can still follow the drag.
      send<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
      p.press = {};
      p.eligibleForClick = false;
    }
    // The event was built before press may have been emptied, so the field is read again.
    e.pressObject = p.press.get();
    send<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
  }
  const PointerEventData e = eventFor(t, p);
  // The object is fetched again instead of reusing the local pointer, since OnBeginDrag handlers
  // may have run in between.
  send<IDragHandler>(p.drag.get(), [&](IDragHandler* h) { h->OnDrag(e); });
}

// The order is up, click, end of drag. A click needs the same handler object at press and release:
// letting go over a child label of the pressed button still counts, while sliding onto a
// neighbouring button does not.
void release(const Touch& t, Pointer& p, GameObject* hit) {
  const PointerEventData e = eventFor(t, p);
  GameObject* pressed = p.press.get();
  send<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
  GameObject* click = p.click.get();
  if (p.eligibleForClick && click && findHandler<IPointerClickHandler>(hit) == click)
    send<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
  if (p.dragging)
    send<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(e); });
}

void wheel() {
  const float d = Input::mouseScrollDelta();
  if (d == 0) return;
  GameObject* target = findHandler<IScrollHandler>(EventSystem::Raycast(Input::mousePosition()));
  PointerEventData e;
  e.position = Input::mousePosition();
  e.scrollDelta = d;
  send<IScrollHandler>(target, [&](IScrollHandler* h) { h->OnScroll(e); });
}

}  // namespace

GameObject* EventSystem::Raycast(Vec2 p) {
  GameObject* hit = nullptr;
  WalkUi([&](const UiNode& n) {
    if (!n.blocksRaycasts || !n.Visible() || !HasRaycastTarget(*n.object)) return;
    // Testing against the clipped rectangle means a row scrolled halfway out of its list is hit
    // only on the half that shows. The walk cannot stop at the first match, because the last one
    // wins.
    if (Intersect(n.rect, n.clip).Contains(p)) hit = n.object;  // later ones lie on top
  });
  return hit;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }

// Answers from the flags stored by the last Process, without a new raycast.
bool EventSystem::IsPointerOverUI(int fingerId) {
  auto it = S().overUi.find(fingerId);
  return it != S().overUi.end() && it->second;
}

bool EventSystem::IsDraggingUI() {
  for (const auto& [finger, p] : S().pointers)
    if (p.dragging && p.drag.get()) return true;
  return false;
}

GameObject* EventSystem::selected() { return S().selected.get(); }

void EventSystem::SetSelected(GameObject* obj) {
  State& s = S();
  GameObject* old = s.selected.get();
  if (old == obj) return;
  // Stored before the callbacks run, so a handler that asks for selected() sees the new focus, and
  // a nested SetSelected with the same object returns at once.
  s.selected = obj;
  send<ISelectHandler>(old, [](ISelectHandler* h) { h->OnDeselect(); });
  send<ISelectHandler>(obj, [](ISelectHandler* h) { h->OnSelect(); });
}

void EventSystem::Process() {
  State& s = S();
  s.overUi.clear();
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    GameObject* hit = Raycast(t.position);
    s.overUi[t.fingerId] = hit != nullptr;
    switch (t.phase) {
      case TouchPhase::Began:
        press(t, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // A touch without a record, for instance after Reset in the middle of a press, is ignored
        // until its finger presses again. A stationary touch sends nothing.
        if (auto it = s.pointers.find(t.fingerId); it != s.pointers.end() && t.phase == TouchPhase::Moved)
          move(t, it->second);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (auto it = s.pointers.find(t.fingerId); it != s.pointers.end()) {
          // The record is copied and erased before handlers run, so IsDraggingUI called from one
          // of them no longer counts this finger.
          Pointer p = it->second;
          s.pointers.erase(it);
          // A canceled touch still sends up and end-of-drag, which lets controls leave their
          // pressed state, but no click.
          if (t.phase == TouchPhase::Canceled) p.eligibleForClick = false;
          release(t, p, hit);
        }
        break;
    }
  }
  // Pointers whose touch vanished without an end (input reset) are dropped.
  std::erase_if(s.pointers, [&](const auto& entry) {
    for (const Touch& t : touches)
      if (t.fingerId == entry.first) return false;
    return true;
  });
  wheel();
}

// Nothing is sent from here: pressed controls get no up event and the focused one no OnDeselect.
void EventSystem::Reset() {
  State& s = S();
  s.pointers.clear();
  s.overUi.clear();
  s.selected = {};
}

void ProcessUiInput() { EventSystem::Process(); }

}  // namespace engine
