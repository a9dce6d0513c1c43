/*
 * Turns the text of a rule table into rows and manages the dropping of cached tables. Load fetches
 * the text and passes it to ParseText, which makes and fills one row per line; the rows then go
 * back to Get, which caches them. After its first successful load a table registers a clear
 * function, and Reset runs these and moves the generation on.
 */
#include "core/rules/ConfigReader.h"

#include <exception>

#include "engine/DevLog.h"
#include "engine/Resources.h"

namespace KivaConfigReader {
namespace {

std::vector<void (*)()>& Clearers() {
  static std::vector<void (*)()> clearers;
  return clearers;
}

int& GenerationCounter() {
  static int generation = 0;
  return generation;
}

// Splits at LF, CR LF and CR; a break at the very end makes no extra line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one break; without this step the LF would yield an empty line, and ParseText
    // would end the table there.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

bool ConfigReader::ParseText(std::string_view table, std::string_view text, RowFactory make,
                             std::vector<std::shared_ptr<ReadConfigBase>>& rows,
                             std::string& error) {
  rows.clear();
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string_view> lines = SplitLines(text);
  // The first two lines are the column captions and names; the first empty or NUL-led line
  // ends the table.
  for (size_t i = 2; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || line.front() == '\0') break;
    std::shared_ptr<ReadConfigBase> row = make();
    try {
      row->Parse(line);
    } catch (const std::exception& e) {
      error = "Configs/" + std::string(table) + " line " + std::to_string(i + 1) + ", " + e.what();
      rows.clear();
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

bool ConfigReader::Load(std::string_view table, RowFactory make,
                        std::vector<std::shared_ptr<ReadConfigBase>>& rows) {
  std::string why;
  std::optional<std::string> text = engine::Resources::LoadText("Configs/" + std::string(table), &why);
  if (!text) {
    engine::DevLog::Error("rule table not loaded: " + why);
    return false;
  }
  std::string error;
  if (!ParseText(table, *text, make, rows, error)) {
    engine::DevLog::Error("rule table not loaded: " + error);
    return false;
  }
  return true;
}

void ConfigReader::Register(void (*clear)()) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // Hooked once, at the first table that registers; before that there is nothing cached to drop.
    engine::Resources::AddCacheClearer(&ConfigReader::Reset);
  }
  Clearers().push_back(clear);
}

void ConfigReader::Reset() {
  // Tables are emptied before the generation grows, so whoever sees the new number finds the old
  // rows gone.
  for (auto clear : Clearers()) clear();
  ++GenerationCounter();
}

int ConfigReader::Generation() { return GenerationCounter(); }

void ConfigReader::LogMiss(std::string_view table, std::string_view key) {
  engine::DevLog::Error(std::string(table) + " cant find: " + std::string(key));
}

}  // namespace KivaConfigReader
