/*
 * Adapts the area editor's text files to layers, cutting lines into cells on reading and joining
 * records on writing.
 */
#include "editor/bigmap/LayerFile.h"

#include "editor/area/AreaTextFile.h"

namespace layerfile {

std::optional<std::vector<Cells>> Read(const std::filesystem::path& file, std::string* why) {
  const areafile::ReadResult r = areafile::Read(file);
  if (!r.exists || !r.ok) {
    // Tells a missing file from an unreadable one in the message only; both return none.
    if (why) *why = r.exists ? r.error : file.string() + " does not exist";
    return std::nullopt;
  }
  std::vector<Cells> lines;
  lines.reserve(r.lines.size());
  for (const std::string& line : r.lines) lines.push_back(areafile::Cells(line));
  return lines;
}

bool Write(const std::filesystem::path& file, std::string_view text, std::string* why) {
  return areafile::Write(file, std::string(text), why);
}

std::string Join(const std::vector<std::string>& records) {
  std::string text;
  // The separator goes before every record but the first: "1,2" and "3,4" become "1,2\r3,4", and
  // no records give an empty text.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i) text += '\r';
    text += records[i];
  }
  return text;
}

}  // namespace layerfile
