#pragma once
// The brush editor's layer files: comma-separated text, one record per line, read and written
// as the first map editor's files are (editor/area/AreaTextFile), the records joined by "\r"
// with no line end after the last.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layerfile {

// One line's cells, split at ",".
using Cells = std::vector<std::string>;

// The lines of a file that exists, empty lines left out; none when the file is missing or
// cannot be read (the reason goes to `why`).
std::optional<std::vector<Cells>> Read(const std::filesystem::path& file, std::string* why = nullptr);
// Replaces the file with `text` (its folder made when missing); false with the reason.
bool Write(const std::filesystem::path& file, std::string_view text, std::string* why = nullptr);
// The records joined by "\r".
std::string Join(const std::vector<std::string>& records);

}  // namespace layerfile
