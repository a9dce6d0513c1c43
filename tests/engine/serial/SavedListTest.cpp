// The count of list edits that caches over many lists rely on to know that none changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/serial/Saved.h"

namespace {

using engine::serial::List;
using engine::serial::ListBody;

// The steps share two lists and run in table order, so each one starts from what the earlier ones
// left.
TEST(SavedList, EveryChangeOfAListOrOfItsBodyIsCountedAndReadingIsNot) {
  List<int> list = List<int>::New();
  list.Add(1);
  list.Add(2);
  List<int> other = List<int>::New();
  struct Case {
    const char* name;
    std::function<void()> step;
    bool counted;
  };
  // From 1, 2 the list becomes 1, 2, 3 after Add, 0, 1, 2, 3 after Insert, 9, 1, 2, 3 after Set
  // and 1, 2, 3 after RemoveAt, so Remove(3) finds its value while Remove(42) does not. Reset must
  // stay ahead of the two EnsureCreated cases: the first needs a null list and the second the one
  // just made.
  const Case cases[] = {
      {"Add", [&] { list.Add(3); }, true},
      {"Insert", [&] { list.Insert(0, 0); }, true},
      {"Set", [&] { list.Set(0, 9); }, true},
      {"RemoveAt", [&] { list.RemoveAt(0); }, true},
      {"Remove", [&] { list.Remove(3); }, true},
      {"Remove of nothing", [&] { list.Remove(42); }, false},
      {"copy assignment", [&] { other = list; }, true},
      {"move assignment", [&] { other = List<int>::New(); }, true},
      {"SetShared", [&] { other.SetShared(std::make_shared<ListBody<int>>()); }, true},
      {"Reset", [&] { other.Reset(); }, true},
      {"EnsureCreated of a null list", [&] { other.EnsureCreated(); }, true},
      {"EnsureCreated of a list", [&] { other.EnsureCreated(); }, false},
      {"Clear", [&] { list.Clear(); }, true},
      {"reading", [&] {
         (void)list.size();
         (void)list.View();
         for (int v : std::as_const(list)) (void)v;
         List<int> copy = list;  // a new name for the same list changes nothing
         (void)copy;
       },
       false},
  };
  for (const Case& c : cases) {
    // Only a difference is asked for, so one step may raise the count by more than one.
    const auto before = List<int>::Edits();
    c.step();
    EXPECT_EQ(List<int>::Edits() != before, c.counted) << c.name;
  }
  const auto ints = List<int>::Edits();
  List<char> chars = List<char>::New();
  chars.Add('a');
  EXPECT_EQ(List<int>::Edits(), ints) << "each element type counts its own lists";
}

}  // namespace
