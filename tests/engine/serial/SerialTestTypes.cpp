/*
 * Registers the test classes and builds one graph with the cases a serializer can get wrong:
 * shared objects, null next to empty, duplicates and wide numbers. Tests compare exact slots and
 * counts of this graph, so a change to MakeBox has to be matched in them.
 */
#include "tests/engine/serial/SerialTestTypes.h"

#include "engine/serial/Nrbf.h"

namespace serialtest {

void RegisterTestClasses() {
  using engine::serial::Registry;
  Registry::Register<Item>();
  Registry::Register<BigItem>();
  Registry::Register<HugeItem>();
  Registry::Register<Box>();
}

std::shared_ptr<Box> MakeBox() {
  auto b = std::make_shared<Box>();
  b->name = "Bob";
  b->level = 42;
  b->items = List<std::shared_ptr<Item>>::New();
  auto a = std::make_shared<Item>();
  a->name = "stone";
  a->level = 1;
  a->pos = {3, -4, false};
  a->mode = Mode::B;
  auto big = std::make_shared<BigItem>();
  big->name = "存档已保存";
  big->weight = 2.5f;
  big->path.Add({1, 2, false});
  big->path.Add({1, 3, true});
  big->mode = Mode::C;
  auto huge = std::make_shared<HugeItem>();
  huge->name = "stone";  // same text as another string: written once
  huge->buddy = a;       // shared with the list
  b->items.Add(a);
  b->items.Add(big);
  b->items.Add(nullptr);
  b->items.Add(huge);
  // The same object as slot 0, so a reader has to give back one object for slots 0 and 4.
  b->items.Add(a);
  b->mode = Mode::C;
  b->pos = {7, 8, false};
  b->seen.Add({1, 1, false});
  b->seen.Add({2, 1, false});
  // Equal to the first entry, so the set keeps two.
  b->seen.Add({1, 1, false});
  b->saved = DateTime::FromTicks(637000000000000000LL, 1);
  b->tags.Add("x");
  // Null and empty text must stay apart after a read.
  b->tags.Add(String());
  b->tags.Add("");
  b->other = b->items;  // one list under two members
  b->trail = Queue<Vec>::New();
  b->trail.Enqueue({5, 5, false});
  b->ratio = 0.1;
  b->big = -(std::int64_t{1} << 40);
  b->small = 200;
  b->labels = {{"a", 1}, {String(), 2}};
  b->modes = List<Mode>::New();
  b->modes.Add(Mode::B);
  b->numbers = List<int>::New();  // empty, not null
  b->plain = "plain";
  b->single = big;
  return b;
}

}  // namespace serialtest
