// The global events: chains per type in registration order.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/services/EventCenter.h"

namespace {

// The chains are global, and the handlers here capture locals of the test by reference. The reset
// afterwards keeps a chain from outliving those locals, and the one before clears whatever was
// registered earlier.
class Events : public ::testing::Test {
 protected:
  void SetUp() override { EventCenter::Reset(); }
  void TearDown() override { EventCenter::Reset(); }
};

TEST_F(Events, ChainsRunInRegistrationOrderWithTheirData) {
  std::vector<std::string> calls;
  EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any& d) { calls.push_back("a" + std::to_string(std::any_cast<int>(d))); });
  EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any& d) { calls.push_back("b" + std::to_string(std::any_cast<int>(d))); });
  // A call made without data passes an empty any, so a handler has to check has_value() or know
  // its event; casting an empty any to int throws.
  EventCenter::RigisteEvent(TopEventType::ToWinter, [&](const std::any& d) { calls.push_back(d.has_value() ? "w?" : "w"); });
  EventCenter::CallEvent(TopEventType::TotemChange, 7);
  EventCenter::CallEvent(TopEventType::ToWinter);
  EventCenter::CallEvent(TopEventType::WinterEnd);  // no chain: nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "w"}));
}

TEST_F(Events, RemovingTakesOutOneRegistrationOnly) {
  int a = 0, b = 0;
  auto first = EventCenter::RigisteEvent(TopEventType::WinterEnd, [&](const std::any&) { ++a; });
  EventCenter::RigisteEvent(TopEventType::WinterEnd, [&](const std::any&) { ++b; });
  // The id is looked up only in the chain of the given type, so the handler survives this call and
  // still counts the next event. That is why it ends at 1 and the other at 2.
  EventCenter::RemoveEvent(TopEventType::ToWinter, first);  // another type's chain: nothing
  EventCenter::CallEvent(TopEventType::WinterEnd);
  EventCenter::RemoveEvent(TopEventType::WinterEnd, first);
  EventCenter::CallEvent(TopEventType::WinterEnd);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EventCenter::Reset();
  EventCenter::CallEvent(TopEventType::WinterEnd);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(EventCenter::HandlerCount(TopEventType::WinterEnd), 0);
}

TEST_F(Events, AHandlerChangingTheChainTakesEffectFromTheNextCall) {
  int late = 0, removed = 0;
  EventCenter::HandlerId victim = 0;
  // Captures victim by reference, because the id is assigned only after this handler is
  // registered.
  EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any&) {
    EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any&) { ++late; });
    EventCenter::RemoveEvent(TopEventType::TotemChange, victim);
  });
  victim = EventCenter::RigisteEvent(TopEventType::TotemChange, [&](const std::any&) { ++removed; });
  // The call runs the chain as it stood at its start: the removed handler still runs and the added
  // one waits. The second call runs that added handler once and registers another, so late is 1
  // and not 2.
  EventCenter::CallEvent(TopEventType::TotemChange);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(removed, 1);
  EventCenter::CallEvent(TopEventType::TotemChange);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removed, 1);
}

}  // namespace
