#pragma once
// The scenario editor's file: one DramaData graph in the scenario file format, kept in the
// folder of raw shipped files as "dramas/<id>.txt". The game never reads this place; kiva-drama
// --from-editor checks an editor file and turns it into a shipped scenario.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DramaData;

class GameMapEditorSave {
 public:
  // A scenario id names a file: letters, digits, '_' and '-' only, so that no id reaches
  // outside the scenario folder.
  static bool ValidId(std::string_view dramaId);
  // The folder of raw shipped files + "/dramas/" + id + ".txt".
  static std::filesystem::path PathOf(const std::string& dramaId);

  // The scenario of the editor file. A missing file is no error: a new scenario with an empty
  // map-item list is written there at once and returned. An unreadable file (or a bad id)
  // gives none with the reason, and the file stays as it was.
  static std::shared_ptr<DramaData> GetDrama(const std::string& dramaId, std::string* error = nullptr);
  // Writes the whole scenario: into a temporary file that is renamed over the old one, so a
  // failed write keeps the old file; false with the reason.
  static bool SaveDrama(const std::string& dramaId, const DramaData& data, std::string* error = nullptr);

  // The bytes of a scenario file and back (`file` names it in messages).
  static bool ToBytes(const DramaData& data, std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
  static std::shared_ptr<DramaData> FromBytes(const std::vector<std::uint8_t>& bytes, std::string_view file,
                                              std::string* error = nullptr);

  // What a shipped scenario may not hold, one line per fault (empty: none): a map item whose
  // template has no MapItemConfig row, a map id held twice, a side record without its main
  // record, a totem or hero owned by neither "Wild" nor a tribe of Parties, no "Player" tribe,
  // a hero OnlyId held twice. Reads the rule tables.
  static std::vector<std::string> Problems(const DramaData& data);
};
