#pragma once
// Holds every whole-file write at its first chunk until the test opens the gate (or ten
// seconds passed, so that a broken test ends instead of hanging): a save then stays on its
// way to the disk for as long as the test needs.
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/serial/AtomicFile.h"

namespace testsupport {

struct WriterGate {
  std::atomic<bool> open{false};
  std::atomic<bool> reached{false};  // a write is held at the gate (or went through it)

  WriterGate() {
    engine::serial::SetWriteFaultForTesting([this](std::size_t) {
      reached = true;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!open && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return true;
    });
  }
  ~WriterGate() { engine::serial::SetWriteFaultForTesting(nullptr); }
  WriterGate(const WriterGate&) = delete;
  WriterGate& operator=(const WriterGate&) = delete;

  void WaitUntilHeld() const {
    while (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

}  // namespace testsupport
