#include "editor/bigmap/LayerFile.h"

#include <cstdint>
#include <span>
#include <system_error>

#include "engine/FileRead.h"
#include "engine/serial/AtomicFile.h"

namespace layerfile {

std::optional<std::vector<Cells>> Read(const std::filesystem::path& file, std::string* why) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (why) *why = file.string() + " does not exist";
    return std::nullopt;
  }
  auto text = engine::ReadTextChecked(file, engine::kMaxTextFileBytes, why);
  if (!text) return std::nullopt;
  std::vector<Cells> lines;
  std::string_view rest(*text);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      // "\r\n" is one line end.
      const std::size_t skip = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
      rest.remove_prefix(end + skip);
    }
    if (line.empty()) continue;
    Cells cells;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = line.find(',', start);
      cells.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    lines.push_back(std::move(cells));
  }
  return lines;
}

bool Write(const std::filesystem::path& file, std::string_view text, std::string* why) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return engine::serial::WriteFileAtomic(file, std::span<const std::uint8_t>(bytes, text.size()), why);
}

std::string Join(const std::vector<std::string>& records) {
  std::string text;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i) text += '\r';
    text += records[i];
  }
  return text;
}

}  // namespace layerfile
