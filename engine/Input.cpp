/*
 * Turns input events fed at any moment into a state that holds still for a whole frame. The
 * feeding calls only append to a queue; BeginFrame clears the one-frame facts, replays the queue
 * in order and leaves the result for the queries to read. An event that would hide an earlier
 * change from that frame's readers is put back for the next frame, so a quick tap spreads over
 * several frames. Everything lives in one function-local state without locking.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace engine {
namespace {

// One queued event. finger holds the touch id, or the button number for ButtonDown and ButtonUp;
// text holds typed text or a lower-cased key name.
struct Event {
  enum Kind { Down, Move, Up, MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text } kind;
  int finger = 0;
  Vec2 pos;
  float value = 0;
  std::string text;
};

struct State {
  std::vector<Event> queue;
  std::vector<Touch> touches;
  std::vector<Vec2> lastPos;  // parallel to touches: position at the end of the last frame
  // held lasts from press to release; down and up are emptied at each BeginFrame.
  std::set<std::string> held, down, up;
  Vec2 mouse;
  float wheel = 0;
  std::string text;
  // Index 0 is driven by finger 0's touch events, 1 and 2 by ButtonDown and ButtonUp.
  bool mouseDown[3] = {}, mousePressed[3] = {}, mouseReleased[3] = {};
};

State& S() {
  static State s;
  return s;
}

std::string lower(std::string_view k) {
  std::string s(k);
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The pointer leads into the touches vector, so adding or removing a touch invalidates it.
Touch* findTouch(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

}  // namespace

void Input::PointerDown(int finger, Vec2 p) { S().queue.push_back({Event::Down, finger, p, 0, {}}); }
void Input::PointerMove(int finger, Vec2 p) { S().queue.push_back({Event::Move, finger, p, 0, {}}); }
void Input::PointerUp(int finger, Vec2 p) { S().queue.push_back({Event::Up, finger, p, 0, {}}); }
void Input::MouseMove(Vec2 p) { S().queue.push_back({Event::MouseMove, 0, p, 0, {}}); }
void Input::MouseButtonDown(int b, Vec2 p) {
  // The number later indexes the three-element button arrays, so this filter also keeps it in
  // range.
  if (b == 1 || b == 2) S().queue.push_back({Event::ButtonDown, b, p, 0, {}});
}
void Input::MouseButtonUp(int b, Vec2 p) {
  if (b == 1 || b == 2) S().queue.push_back({Event::ButtonUp, b, p, 0, {}});
}
void Input::Wheel(float d) { S().queue.push_back({Event::Wheel, 0, {}, d, {}}); }
void Input::KeyDown(std::string_view k) { S().queue.push_back({Event::KeyDown, 0, {}, 0, lower(k)}); }
void Input::KeyUp(std::string_view k) { S().queue.push_back({Event::KeyUp, 0, {}, 0, lower(k)}); }
void Input::Text(std::string_view t) { S().queue.push_back({Event::Text, 0, {}, 0, std::string(t)}); }

void Input::BeginFrame(float dt) {
  State& s = S();
  // Touches that ended last frame are gone; the others are stationary until they move.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    // Zeroed here because the Move and Up cases below add to it.
    t.deltaPosition = {};
    t.deltaTime = dt;
  }
  s.down.clear();
  s.up.clear();
  s.wheel = 0;
  s.text.clear();
  for (int b = 0; b < 3; ++b) s.mousePressed[b] = s.mouseReleased[b] = false;

  // Events put off to the next frame, in their original order.
  std::vector<Event> later;
  std::set<int> begunNow;
  bool pressedNow[3] = {}, releasedNow[3] = {};
  for (Event& e : s.queue) {
    switch (e.kind) {
      case Event::Down: {
        // A finger holds one touch at a time. Down, Up, Down queued together take three frames:
        // the first begins the touch, the second ends it, and the third, once the ended touch is
        // erased, begins the new one.
        if (findTouch(e.finger) || begunNow.count(e.finger)) {
          later.push_back(e);
          break;
        }
        s.touches.push_back({e.finger, e.pos, {}, TouchPhase::Began, dt});
        begunNow.insert(e.finger);
        if (e.finger == 0) {
          s.mouseDown[0] = true;
          s.mousePressed[0] = true;
          s.mouse = e.pos;
        }
        break;
      }
      case Event::Move: {
        Touch* t = findTouch(e.finger);
        // A move without a touch is hovering and leaves no trace here; the MouseMove event moves
        // the cursor.
        if (!t) break;
        if (t->phase == TouchPhase::Ended) {
          later.push_back(e);
          break;
        }
        // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
        t->deltaPosition = t->deltaPosition + (e.pos - t->position);
        t->position = e.pos;
        // Began outranks Moved, otherwise a press that moves within its first frame would not show
        // as a press.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (e.finger == 0) s.mouse = e.pos;
        break;
      }
      case Event::Up: {
        Touch* t = findTouch(e.finger);
        // A touch lives at least one frame before it ends, so its press is always seen.
        if (!t || begunNow.count(e.finger) || t->phase == TouchPhase::Ended) {
          // With no touch to end, the release is dropped unless other events already wait.
          if (t || !later.empty()) later.push_back(e);
          break;
        }
        t->deltaPosition = t->deltaPosition + (e.pos - t->position);
        t->position = e.pos;
        t->phase = TouchPhase::Ended;
        if (e.finger == 0) {
          s.mouseDown[0] = false;
          s.mouseReleased[0] = true;
          s.mouse = e.pos;
        }
        break;
      }
      case Event::MouseMove:
        s.mouse = e.pos;
        break;
      case Event::ButtonDown:
      case Event::ButtonUp: {
        const int b = e.finger;
        const bool down = e.kind == Event::ButtonDown;
        // Every press and every release is seen for at least one frame: a change that would
        // undo this frame's change of the same button, or follow one that waits, waits too.
        const bool waits = std::any_of(later.begin(), later.end(), [&](const Event& l) {
          return (l.kind == Event::ButtonDown || l.kind == Event::ButtonUp) && l.finger == b;
        });
        // A press and release of button 1 in one frame leave the release for the next. Checking
        // the waiting events too keeps a later press from overtaking that release.
        if (waits || (down ? releasedNow[b] : pressedNow[b])) {
          later.push_back(e);
          break;
        }
        if (s.mouseDown[b] == down) break;  // held already, or not held at all
        s.mouseDown[b] = down;
        (down ? s.mousePressed : s.mouseReleased)[b] = true;
        (down ? pressedNow : releasedNow)[b] = true;
        s.mouse = e.pos;
        break;
      }
      case Event::Wheel:
        s.wheel += e.value;
        break;
      case Event::KeyDown:
        // A repeated KeyDown for a held key does not count as a new press. Unlike buttons, keys
        // never wait: pressed and released in one frame, a key is in both down and up but no
        // longer held.
        if (!s.held.count(e.text)) s.down.insert(e.text);
        s.held.insert(e.text);
        break;
      case Event::KeyUp:
        if (s.held.erase(e.text)) s.up.insert(e.text);
        break;
      case Event::Text:
        s.text += e.text;
        break;
    }
  }
  // What was put off becomes the next frame's queue, ahead of anything fed from now on, and
  // anyPending stays true while it waits.
  s.queue.swap(later);
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }
Touch Input::GetTouch(int i) {
  const auto& t = S().touches;
  // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so check
  // touchCount first.
  return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<size_t>(i)] : Touch{};
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mousePressed[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseReleased[b]; }
Vec2 Input::mousePosition() { return S().mouse; }
float Input::mouseScrollDelta() { return S().wheel; }
bool Input::GetKey(std::string_view k) { return S().held.count(lower(k)) > 0; }
bool Input::GetKeyDown(std::string_view k) { return S().down.count(lower(k)) > 0; }
bool Input::GetKeyUp(std::string_view k) { return S().up.count(lower(k)) > 0; }
const std::string& Input::inputString() { return S().text; }
bool Input::anyPending() { return !S().queue.empty(); }

void Input::Reset() {
  S() = State{};
  multiTouchEnabled = true;
}

}  // namespace engine
