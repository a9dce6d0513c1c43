// What the writer puts in a file byte by byte, and what the reader accepts from other writers.
#include <gtest/gtest.h>

#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/NrbfBytes.h"
#include "tests/engine/serial/SerialTestTypes.h"

namespace serial = engine::serial;
using namespace serialtest;

namespace {

struct Holder {
  KIVA_SAVED(Holder);
  Mode mode = Mode::A;
  String text;
  List<Vec> dots;
  template <class V>
  void Members(V& v) {
    v("mode", mode);
    v("text", text);
    v("dots", dots);
  }
};

const char* kLib = "KivaGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
bool ReadBytes(const Bytes& b, T& out, serial::Error* err) {
  return serial::Read(std::span<const std::uint8_t>(b.v), "hand.kiva", out, err);
}

}  // namespace

TEST(NrbfFormat, WriterEmitsTheRuntimesLayout) {
  auto h = std::make_shared<Holder>();
  h->mode = Mode::B;
  h->text = "hi";
  h->dots.Add(Vec{1, 2, false});
  std::vector<std::uint8_t> out;
  ASSERT_TRUE(serial::Write(h, out));
  Bytes e;
  e.header().library(2, kLib);
  // The root: own fields with their types, the enum and the list named by class.
  e.u8(5).i32(1).lps("Holder").i32(3).lps("mode").lps("text").lps("dots");
  e.u8(4).u8(1).u8(3).lps("Mode").i32(2);
  e.lps(std::string("System.Collections.Generic.List`1[[Vec, ") + kLib + "]]").i32(2);  // lib of the record
  // Enum inline with a negative id and one member value__; string inline; list by reference.
  e.u8(5).i32(-3).lps("Mode").i32(1).lps("value__").u8(0).u8(8).i32(2).i32(1);
  e.u8(6).i32(4).lps("hi");
  e.u8(9).i32(5);
  // The list: _items, _size, _version; capacity 4 after one Add, the spare slots are default structs.
  e.u8(4).i32(5).lps(std::string("System.Collections.Generic.List`1[[Vec, ") + kLib + "]]").i32(3);
  e.lps("_items").lps("_size").lps("_version").u8(4).u8(0).u8(0).lps("Vec[]").i32(2).u8(8).u8(8);
  e.u8(9).i32(6).i32(1).i32(1);
  e.u8(7).i32(6).u8(0).i32(1).i32(4).u8(4).lps("Vec").i32(2);
  e.u8(5).i32(-7).lps("Vec").i32(3).lps("x").lps("y").lps("z").u8(0).u8(0).u8(0).u8(8).u8(8).u8(1).i32(2);
  e.i32(1).i32(2).u8(0);
  for (int i = 0; i < 3; ++i) e.u8(1).i32(-8 - i).i32(-7).i32(0).i32(0).u8(0);
  e.u8(11);
  EXPECT_EQ(out, e.v);
}

TEST(NrbfFormat, ReaderAcceptsOtherWritersForms) {
  // Simple library name, positive ids for inline values, members in another order, an unknown
  // member, a "Base+field" name, a bare integer for an enum, nulls as separate records, the
  // metadata given again in full, references pointing forward.
  RegisterTestClasses();
  Bytes b;
  b.header(1).library(3, "KivaGame");
  b.u8(5).i32(1).lps("BigItem").i32(5).lps("extra").lps("Item+name").lps("mode").lps("path").lps("level");
  b.u8(1).u8(1).u8(0).u8(3).u8(0).u8(8).lps("System.Collections.Generic.List`1[[Vec, KivaGame]]").u8(8).i32(3);
  b.u8(6).i32(2).lps("ignored").u8(6).i32(4).lps("axe").i32(7).u8(9).i32(5).i32(9);
  b.u8(4).i32(5).lps("System.Collections.Generic.List`1[[Vec, KivaGame]]").i32(3);
  b.lps("_size").lps("_items").lps("_version").u8(0).u8(4).u8(0).u8(8).lps("Vec[]").i32(3).u8(8);
  b.i32(1).u8(9).i32(6).i32(0);
  b.u8(7).i32(6).u8(0).i32(1).i32(1).u8(4).lps("Vec").i32(3);
  b.u8(5).i32(8).lps("Vec").i32(3).lps("x").lps("y").lps("z").u8(0).u8(0).u8(0).u8(8).u8(8).u8(1).i32(3);
  b.i32(4).i32(5).u8(1);
  b.u8(11);
  std::shared_ptr<Item> item;
  serial::Error err;
  ASSERT_TRUE(ReadBytes(b, item, &err)) << err.What();
  auto big = std::dynamic_pointer_cast<BigItem>(item);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->name, "axe");
  EXPECT_EQ(big->mode, Mode::C);
  EXPECT_EQ(big->level, 9);
  EXPECT_EQ(big->weight, 0.0f);  // absent from the file: zero
  ASSERT_EQ(big->path.size(), 1u);
  EXPECT_EQ(big->path[0], (Vec{4, 5, true}));
  EXPECT_EQ(big->path.Body()->capacity, 1);
}

TEST(NrbfFormat, StringsAreWrittenOnceAndSharedObjectsOnce) {
  RegisterTestClasses();
  auto box = MakeBox();
  std::vector<std::uint8_t> out;
  ASSERT_TRUE(serial::Write(box, out));
  std::string_view text(reinterpret_cast<const char*>(out.data()), out.size());
  auto count = [&](std::string_view needle) {
    std::size_t n = 0;
    for (std::size_t p = text.find(needle); p != std::string_view::npos; p = text.find(needle, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("stone"), 1u);
  EXPECT_EQ(count("\x0A" "BigItem"), 0u);
  EXPECT_EQ(count("HugeItem"), 1u);
  std::shared_ptr<Box> back;
  ASSERT_TRUE(serial::Read(std::span<const std::uint8_t>(out), "box", back));
  EXPECT_TRUE(SameObject(back->items, back->other));
  EXPECT_EQ(back->items[0], back->items[4]);
  EXPECT_EQ(std::dynamic_pointer_cast<HugeItem>(back->items[3])->buddy, back->items[0]);
  EXPECT_EQ(back->single, back->items[1]);
  EXPECT_TRUE(back->tags[1].IsNull());
  EXPECT_FALSE(back->tags[2].IsNull());
  EXPECT_EQ(back->seen.size(), 2u);
  EXPECT_EQ(back->saved.Kind(), 1);
}
