/*
 * Keeps one list of handlers per event type in process-wide storage and calls them on the caller's
 * thread before CallEvent returns. Ids come from one counter shared by all types, and removal
 * needs both the type and the id.
 */
#include "core/services/EventCenter.h"

#include <map>
#include <utility>
#include <vector>

namespace {

struct Registration {
  EventCenter::HandlerId id;
  EventCenter::Handler handler;
};

std::map<TopEventType, std::vector<Registration>>& Chains() {
  static std::map<TopEventType, std::vector<Registration>> chains;
  return chains;
}

EventCenter::HandlerId& LastId() {
  static EventCenter::HandlerId last = 0;
  return last;
}

}  // namespace

EventCenter::HandlerId EventCenter::RigisteEvent(TopEventType tp, Handler ac) {
  HandlerId id = ++LastId();
  Chains()[tp].push_back(Registration{id, std::move(ac)});
  return id;
}

void EventCenter::RemoveEvent(TopEventType tp, HandlerId ac) {
  auto it = Chains().find(tp);
  if (it == Chains().end()) return;
  auto& chain = it->second;
  for (auto r = chain.begin(); r != chain.end(); ++r) {
    if (r->id == ac) {
      chain.erase(r);
      return;
    }
  }
}

void EventCenter::CallEvent(TopEventType tp, const std::any& data) {
  auto it = Chains().find(tp);
  if (it == Chains().end()) return;
  // Iterates over a copy, because a handler that registers or removes another would invalidate
  // iterators into the live chain.
  std::vector<Registration> chain = it->second;
  for (auto& r : chain) {
    if (r.handler) r.handler(data);
  }
}

// The id counter keeps running, so an id from before the reset can't match a later registration.
void EventCenter::Reset() { Chains().clear(); }

int EventCenter::HandlerCount(TopEventType tp) {
  auto it = Chains().find(tp);
  return it == Chains().end() ? 0 : static_cast<int>(it->second.size());
}
