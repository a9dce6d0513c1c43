// The reader treats every file as untrusted: truncated, mutated and hostile files give an
// error naming the file and the offset, never a crash, a hang or an unbounded allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/NrbfBytes.h"
#include "tests/engine/serial/SerialTestTypes.h"

namespace serial = engine::serial;
using namespace serialtest;

namespace {

std::vector<std::uint8_t> BoxFile() {
  RegisterTestClasses();
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(serial::Write(MakeBox(), out));
  return out;
}

// Reads; on success the graph must write again and read back the same.
bool ReadChecked(const std::vector<std::uint8_t>& bytes, serial::Error& err) {
  std::shared_ptr<Box> box;
  if (!serial::Read(std::span<const std::uint8_t>(bytes), "mutant.kiva", box, &err)) {
    EXPECT_EQ(err.file, "mutant.kiva");
    EXPECT_LE(err.offset, bytes.size());
    EXPECT_FALSE(err.message.empty());
    return false;
  }
  std::vector<std::uint8_t> again;
  EXPECT_TRUE(serial::Write(box, again));
  std::shared_ptr<Box> back;
  EXPECT_TRUE(serial::Read(std::span<const std::uint8_t>(again), "again", back));
  EXPECT_EQ(serial::Dump(box), serial::Dump(back));
  return true;
}

template <class T>
serial::Error ExpectRejected(const Bytes& b) {
  T out{};
  serial::Error err;
  EXPECT_FALSE(serial::Read(std::span<const std::uint8_t>(b.v), "bad.kiva", out, &err));
  EXPECT_EQ(err.file, "bad.kiva");
  return err;
}

}  // namespace

TEST(NrbfRobustness, EveryTruncationIsAnError) {
  auto file = BoxFile();
  for (std::size_t n = 0; n < file.size(); ++n) {
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    serial::Error err;
    EXPECT_FALSE(ReadChecked(cut, err)) << n;
  }
}

TEST(NrbfRobustness, RandomMutationsGiveAnErrorOrAValidGraph) {
  auto file = BoxFile();
  const char* env = std::getenv("KIVA_FUZZ_CASES");
  int cases = env ? std::atoi(env) : 3000;
  std::mt19937 rng(12345);
  int valid = 0;
  const std::uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x09, 0x0A, 0x0D, 0x0E, 0x05, 0x01};
  for (int c = 0; c < cases; ++c) {
    std::vector<std::uint8_t> m = file;
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !m.empty(); ++e) {
      std::size_t at = rng() % m.size();
      switch (rng() % 5) {
        case 0: m[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
        case 1: m[at] = interesting[rng() % sizeof interesting]; break;
        case 2: m.erase(m.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 3: m.insert(m.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng())); break;
        case 4: {  // a 32-bit field set to an extreme
          if (at + 4 <= m.size()) {
            std::int32_t v = (rng() & 1) ? 0x7FFFFFFF : -2;
            std::memcpy(&m[at], &v, 4);
          }
          break;
        }
      }
    }
    serial::Error err;
    if (ReadChecked(m, err)) ++valid;
  }
  // Some mutations only change values (a byte of a number or a string).
  EXPECT_GT(valid, 0);
  EXPECT_LT(valid, cases);
}

TEST(NrbfRobustness, HostileCountsAndSizesAreRefused) {
  Bytes members;  // a class claiming two billion members
  members.header().library(2, "L").u8(5).i32(1).lps("Box").i32(0x7FFFFFFF).u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(members).message.find("member count"), std::string::npos);

  Bytes array;  // a primitive array longer than the file
  array.header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).u8(11);
  ExpectRejected<std::shared_ptr<Box>>(array);

  Bytes nulls;  // one null run standing for two billion slots: refused before any allocation
  nulls.header().u8(16).i32(1).i32(0x7FFFFFF0).u8(14).i32(0x7FFFFFF0).u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(nulls).message.find("larger than"), std::string::npos);

  Bytes text;  // a string length past the end
  text.header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0x03).u8(11);
  EXPECT_EQ(ExpectRejected<std::shared_ptr<Box>>(text).offset, 22u);

  Bytes version;
  version.u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11);
  ExpectRejected<std::shared_ptr<Box>>(version);
}

TEST(NrbfRobustness, DeepNestingIsRefused) {
  Bytes b;
  b.header().library(2, "L");
  // A struct whose only member holds the same struct, 200 deep.
  for (int i = 0; i < 200; ++i) {
    b.u8(5).i32(-(i + 3)).lps("Nest").i32(1).lps("inner").u8(4).lps("Nest").i32(2).i32(2);
  }
  b.u8(10).u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(b).message.find("nested too deeply"), std::string::npos);
}

TEST(NrbfRobustness, BadReferencesAndIdsAreRefused) {
  auto rootWith = [](std::int32_t itemsRef) {
    Bytes b;
    b.header().library(2, "L");
    b.u8(5).i32(1).lps("Box").i32(1).lps("items").u8(3).lps("System.Collections.Generic.List`1[[Item, L]]").i32(2);
    b.u8(9).i32(itemsRef);
    return b;
  };
  Bytes missing = rootWith(77);
  missing.u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(missing).message.find("missing object 77"), std::string::npos);

  Bytes toString = rootWith(3);  // a list member naming a string
  toString.u8(6).i32(3).lps("x").u8(11);
  ExpectRejected<std::shared_ptr<Box>>(toString);

  Bytes self = rootWith(1);  // a list member naming the box itself
  self.u8(11);
  ExpectRejected<std::shared_ptr<Box>>(self);

  Bytes twice = rootWith(3);
  twice.u8(6).i32(3).lps("x").u8(6).i32(3).lps("y").u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(twice).message.find("used twice"), std::string::npos);

  Bytes unknownLib;
  unknownLib.header().u8(5).i32(1).lps("Box").i32(0).i32(9).u8(11);
  ExpectRejected<std::shared_ptr<Box>>(unknownLib);

  Bytes unknownClass;
  unknownClass.header().library(2, "L").u8(5).i32(1).lps("Nobody").i32(0).i32(2).u8(11);
  ExpectRejected<std::shared_ptr<Box>>(unknownClass);

  Bytes remoting;
  remoting.header().u8(21).u8(11);
  ExpectRejected<std::shared_ptr<Box>>(remoting);

  Bytes oversize = rootWith(3);  // a list whose size exceeds its array
  oversize.u8(4).i32(3).lps("System.Collections.Generic.List`1[[Item, L]]").i32(3);
  oversize.lps("_items").lps("_size").lps("_version").u8(4).u8(0).u8(0).lps("Item[]").i32(2).u8(8).u8(8);
  oversize.u8(9).i32(4).i32(5).i32(0);
  oversize.u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).lps("Item").i32(2).u8(13).u8(2).u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(oversize).message.find("beyond its array"), std::string::npos);
}

TEST(NrbfRobustness, OneStringReferencedOftenCannotExhaustMemory) {
  // 64 KiB of text referenced 20,000 times: 1.3 GB if every copy were made.
  Bytes b;
  b.header().library(2, "L");
  b.u8(5).i32(1).lps("Box").i32(1).lps("tags").u8(3).lps("System.Collections.Generic.List`1[[System.String]]").i32(2);
  b.u8(9).i32(3);
  const int n = 20000;
  b.u8(4).i32(3).lps("System.Collections.Generic.List`1[[System.String]]").i32(3);
  b.lps("_items").lps("_size").lps("_version").u8(6).u8(0).u8(0).u8(8).u8(8);
  b.u8(9).i32(4).i32(n).i32(0);
  b.u8(17).i32(4).i32(n);
  b.u8(6).i32(5).lps(std::string(64 * 1024, 'a'));
  for (int i = 1; i < n; ++i) b.u8(9).i32(5);
  b.u8(11);
  EXPECT_NE(ExpectRejected<std::shared_ptr<Box>>(b).message.find("expands beyond"), std::string::npos);
}
