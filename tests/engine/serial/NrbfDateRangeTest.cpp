// Dates in a file: the runtime that writes these files keeps them between 0001-01-01 and
// 9999-12-31 23:59:59.9999999 and refuses a file holding one past that. So do we: such a file
// is unreadable, with the file, the offset of the date and what is wrong with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/NrbfBytes.h"
#include "tests/engine/serial/SerialTestTypes.h"

namespace serial = engine::serial;
using namespace serialtest;

namespace {

constexpr std::int64_t kLastTick = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

// The box written with `marker` as its date, and where the date's word sits in the file.
std::vector<std::uint8_t> BoxWithDate(std::uint64_t marker, std::size_t& at) {
  RegisterTestClasses();
  auto box = MakeBox();
  box->saved = serial::DateTime{marker};
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(serial::Write(box, out));
  std::uint8_t word[8];
  std::memcpy(word, &marker, 8);
  auto it = std::search(out.begin(), out.end(), word, word + 8);
  EXPECT_NE(it, out.end());
  at = static_cast<std::size_t>(it - out.begin());
  return out;
}

void SetWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t raw) { std::memcpy(bytes.data() + at, &raw, 8); }

TEST(NrbfDateRange, DatesUpToTheLastTickReadAndDatesPastItMakeTheFileUnreadable) {
  // A marker nobody else writes, then the dates put in its place.
  const std::uint64_t marker = serial::DateTime::FromTicks(123456789012345LL, 0).raw;
  std::size_t at = 0;
  auto bytes = BoxWithDate(marker, at);
  struct Case {
    const char* name;
    std::uint64_t raw;
    bool readable;
  };
  const Case cases[] = {
      {"the first tick", serial::DateTime::FromTicks(0, 1).raw, true},
      {"the last tick of 9999, UTC", serial::DateTime::FromTicks(kLastTick, 1).raw, true},
      {"the last tick, local and ambiguous", serial::DateTime::FromTicks(kLastTick, 3).raw, true},
      {"one tick past the year 9999", serial::DateTime::FromTicks(kLastTick + 1, 1).raw, false},
      {"the largest ticks the word can hold", serial::DateTime::kTickMask, false},
      {"every bit set: a local date past 9999", ~std::uint64_t{0}, false},
  };
  for (const Case& c : cases) {
    SetWord(bytes, at, c.raw);
    std::shared_ptr<Box> box;
    serial::Error err;
    const bool ok = serial::Read(std::span<const std::uint8_t>(bytes), "slot.kiva", box, &err);
    EXPECT_EQ(ok, c.readable) << c.name << ": " << err.What();
    if (c.readable) {
      ASSERT_TRUE(box) << c.name;
      EXPECT_EQ(box->saved.raw, c.raw) << c.name;
      continue;
    }
    EXPECT_EQ(err.file, "slot.kiva") << c.name;
    EXPECT_EQ(err.offset, at) << c.name << ": the offset of the date itself";
    EXPECT_NE(err.message.find("9999"), std::string::npos) << c.name << ": " << err.message;
    EXPECT_NE(err.What().find("slot.kiva: offset " + std::to_string(at)), std::string::npos) << err.What();
  }
}

TEST(NrbfDateRange, AnArrayOfDatesWithOnePastTheRangeIsRefusedAtThatDate) {
  // A root array of two dates (ArraySinglePrimitive of DateTime): the second is past 9999.
  Bytes b;
  b.header(1).u8(15).i32(1).i32(2).u8(13);
  const std::uint64_t good = serial::DateTime::FromTicks(637000000000000000LL, 1).raw;
  const std::uint64_t bad = serial::DateTime::FromTicks(kLastTick + 1, 0).raw;
  for (std::uint64_t w : {good, bad}) {
    std::uint8_t word[8];
    std::memcpy(word, &w, 8);
    b.v.insert(b.v.end(), word, word + 8);
  }
  b.u8(11);
  const std::size_t badAt = b.v.size() - 1 - 8;
  std::shared_ptr<Box> box;
  serial::Error err;
  EXPECT_FALSE(serial::Read(std::span<const std::uint8_t>(b.v), "dates.kiva", box, &err));
  EXPECT_EQ(err.file, "dates.kiva");
  EXPECT_EQ(err.offset, badAt);
  EXPECT_NE(err.message.find("9999"), std::string::npos) << err.message;
}

}  // namespace
