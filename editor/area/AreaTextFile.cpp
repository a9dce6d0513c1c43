/*
 * Turns record files into lines, cells and numbers, and writes them back whole. A tool maps its
 * file name to a path with RawFile, calls Read, which splits the text through Lines, and then
 * passes each line to Cells and the parsers itself. Nothing here keeps state between calls.
 * Failures come back as return values or as text for the caller to report.
 */
#include "editor/area/AreaTextFile.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"

namespace areafile {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Strips every leading separator, so "\lake.txt" and "\\lake.txt" both give "lake.txt"; a
// separator further in refuses the name.
std::optional<std::filesystem::path> RawFile(std::string_view name) {
  while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // A colon is refused because on Windows a name such as "C:x" carries a root name, which can make
  // the path operator / drop the folder in front of it.
  for (char c : name)
    if (c == '\\' || c == '/' || c == '\0' || c == ':') return std::nullopt;
  return engine::Paths::StreamingAssetsPath() / std::string(name);
}

std::vector<std::string> Lines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> out;
  std::size_t start = 0;
  // Adds a line only when it holds at least one character, which is how blank lines drop out.
  auto take = [&](std::size_t end) {
    if (end > start) out.emplace_back(text.substr(start, end - start));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    take(i);
    // Steps over the "\n" of a "\r\n" pair. For "a\r\n\r\nb", start moves from 0 to 3 to 5 and the
    // result is "a" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  take(text.size());
  return out;
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Runs one step past the last character so that the final cell is added too: "1,,3," gives "1",
  // "", "3" and "", and an empty line gives one empty cell.
  for (std::size_t i = 0; i <= line.size(); ++i)
    if (i == line.size() || line[i] == ',') {
      out.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

bool ParseInt(std::string_view cell, int& out) {
  cell = Trim(cell);
  if (cell.empty()) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  // The end check refuses trailing characters such as "12x"; from_chars itself refuses a leading
  // "+" and reports numbers outside int. `out` changes only on success.
  if (ec != std::errc() || end != cell.data() + cell.size()) return false;
  out = v;
  return true;
}

bool ParseBool(std::string_view cell, bool& out) {
  cell = Trim(cell);
  auto same = [cell](std::string_view word) {
    if (cell.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char c = cell[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (same("true")) {
    out = true;
    return true;
  }
  if (same("false")) {
    out = false;
    return true;
  }
  return false;
}

ReadResult Read(const std::filesystem::path& file) {
  ReadResult r;
  std::error_code ec;
  r.exists = std::filesystem::exists(file, ec);
  // A missing file is no error: ok stays true and lines stays empty, so the caller starts with no
  // records.
  if (!r.exists) return r;
  std::string why;
  std::optional<std::string> text = engine::ReadFileText(file, engine::kMaxTextFileBytes, &why);
  if (!text) {
    r.ok = false;
    r.error = file.string() + ": cannot be read (" + why + ")";
    return r;
  }
  r.lines = Lines(*text);
  return r;
}

bool Write(const std::filesystem::path& file, const std::string& text, std::string* why) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return engine::serial::WriteFileAtomic(file, std::span<const std::uint8_t>(bytes, text.size()), why);
}

std::string LineError(const std::filesystem::path& file, std::size_t lineIndex, const std::string& what) {
  return file.string() + ", line " + std::to_string(lineIndex + 1) + ": " + what;
}

}  // namespace areafile
