#pragma once
// A record graph written to the save format's bytes and read back, failing the test on an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/Nrbf.h"

namespace savebytes {

template <class T>
std::vector<std::uint8_t> Bytes(const T& root) {
  std::vector<std::uint8_t> out;
  engine::serial::Error err;
  EXPECT_TRUE(engine::serial::Write(root, out, &err)) << err.What();
  return out;
}

template <class T>
T ReadBack(const std::vector<std::uint8_t>& bytes) {
  T out{};
  engine::serial::Error err;
  EXPECT_TRUE(engine::serial::Read(std::span<const std::uint8_t>(bytes), "test", out, &err)) << err.What();
  return out;
}

}  // namespace savebytes
