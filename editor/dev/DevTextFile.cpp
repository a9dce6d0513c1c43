/*
 * Cuts text at a separator and replaces files as a whole for the developer editors.
 */
#include "editor/dev/DevTextFile.h"

#include <cstdint>
#include <span>

#include "engine/DevLog.h"
#include "engine/serial/AtomicFile.h"

namespace devtext {

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

bool WriteWhole(const std::string& path, const std::string& text, std::string* why) {
  std::string error;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (engine::serial::WriteFileAtomic(path, std::span<const std::uint8_t>(bytes, text.size()), &error)) return true;
  // Logged here, so callers may leave `why` null.
  engine::DevLog::Error(path + " was not written: " + error);
  if (why) *why = error;
  return false;
}

}  // namespace devtext
