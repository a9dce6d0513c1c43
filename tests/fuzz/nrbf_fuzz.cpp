// Feeds arbitrary bytes to the reader as each kind of saved file. A file that reads must
// write again and read back to the same graph; anything else must be a clean error.
#include <cstdio>
#include <cstdlib>

#include "core/state/PlayerData.h"
#include "engine/serial/Nrbf.h"
#include "flow/user/UserData.h"
#include "tribes/SavedClasses.h"
#include "tribes/ai/AiData.h"
#include "tribes/ai/Ai_TotemPlacementData.h"

namespace serial = engine::serial;

template <class T>
static void Try(const std::uint8_t* data, std::size_t size) {
  T graph{};
  serial::Error err;
  if (!serial::Read(std::span<const std::uint8_t>(data, size), "fuzz", graph, &err)) {
    if (err.offset > size) std::abort();
    return;
  }
  std::vector<std::uint8_t> out;
  if (!serial::Write(graph, out, &err)) std::abort();
  T back{};
  if (!serial::Read(std::span<const std::uint8_t>(out), "again", back, &err)) std::abort();
  if (serial::Dump(graph) != serial::Dump(back)) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (tribes::RegisterSavedClasses(), true);
  (void)registered;
  Try<std::shared_ptr<PlayerData>>(data, size);
  Try<std::shared_ptr<UserData>>(data, size);
  Try<std::shared_ptr<AiData>>(data, size);
  Try<serial::List<std::shared_ptr<Ai_TotemPlacementData>>>(data, size);
  return 0;
}
