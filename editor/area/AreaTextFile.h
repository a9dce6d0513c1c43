#pragma once
// The text files of the first map editor's tools: comma-separated records, one per line, in
// the folder of raw shipped files. A tool names its file with a leading backslash
// ("\areaBuilding3.txt"); the backslash stands for the path separator, so every file lies
// inside the raw folder whatever the platform.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace areafile {

// The file inside the raw folder; none when the name would leave it (a separator or ".."
// after the leading backslash, an empty name).
std::optional<std::filesystem::path> RawFile(std::string_view name);

// The lines of a text: "\r", "\n" and "\r\n" each end one; a line end after the last line
// adds nothing; blank lines hold no record and are skipped; a leading byte-order mark is dropped.
std::vector<std::string> Lines(std::string_view text);
// The cells of a line between the commas.
std::vector<std::string> Cells(std::string_view line);
// A whole decimal number with an optional leading "-" (spaces around it allowed); false for
// anything else, also for a number outside int.
bool ParseInt(std::string_view cell, int& out);
// "True" or "False" in any letter case (spaces around allowed); false for anything else.
bool ParseBool(std::string_view cell, bool& out);

// What reading a file found.
struct ReadResult {
  bool exists = false;
  // False when the file could not be read or a line is malformed; `error` names the file and line.
  bool ok = true;
  std::string error;
  std::vector<std::string> lines;
};
ReadResult Read(const std::filesystem::path& file);

// Replaces the file with `text` (through a temporary file, so a failed write keeps the old
// one); false with the reason.
bool Write(const std::filesystem::path& file, const std::string& text, std::string* why = nullptr);

// "file, line N: what".
std::string LineError(const std::filesystem::path& file, std::size_t lineIndex, const std::string& what);

}  // namespace areafile
