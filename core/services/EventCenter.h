#pragma once
// The game's few global events: a handler chain per event type, called in registration order.
#include <any>
#include <functional>

enum class TopEventType : int {
  TotemChange = 0,  // a totem finished building, upgrading or crashing
  ToWinter = 1,     // the month turned into winter
  WinterEnd = 2,    // the month turned into spring
};

class EventCenter {
 public:
  using Handler = std::function<void(const std::any&)>;
  // Names one registration, so that its owner can remove it again (std::function has no equality).
  using HandlerId = int;

  // Appends the handler to the type's chain; the id removes exactly this registration.
  static HandlerId RigisteEvent(TopEventType tp, Handler ac);
  // Removes the registration when the type's chain holds it; nothing otherwise.
  static void RemoveEvent(TopEventType tp, HandlerId ac);
  // Calls the type's chain in registration order with `data`. The chain is taken as it stands
  // when the call starts: handlers added or removed by a handler take effect from the next call.
  static void CallEvent(TopEventType tp, const std::any& data = {});
  // Removes every handler of every type (each start of the map scene, and tests).
  static void Reset();
  // Handlers currently registered for the type.
  static int HandlerCount(TopEventType tp);
};
