/*
 * Writes the sample box, reads it back and writes the copy again: the dumps must match as graphs,
 * and the second file must equal the first byte for byte.
 */
#include <gtest/gtest.h>

#include "engine/serial/Nrbf.h"
#include "tests/engine/serial/SerialTestTypes.h"

using namespace serialtest;
namespace serial = engine::serial;

TEST(NrbfRoundTrip, WriteReadWriteGivesSameBytes) {
  RegisterTestClasses();
  auto box = MakeBox();
  std::vector<std::uint8_t> a, b;
  serial::Error err;
  ASSERT_TRUE(serial::Write(box, a, &err)) << err.What();
  std::shared_ptr<Box> back;
  ASSERT_TRUE(serial::Read(std::span<const std::uint8_t>(a), "box", back, &err)) << err.What();
  EXPECT_EQ(serial::Dump(box), serial::Dump(back));
  ASSERT_TRUE(serial::Write(back, b, &err));
  EXPECT_EQ(a, b);
}
