#pragma once
// Turns a scenario description (app/tools/DramaDescription.h) into the DramaData graph of a
// scenario file, checking it against the rule tables of the current resource root.
//
// What the graph holds, as the scenario editor would leave it for a new game:
// - MapItemDatas: the totems first, in the order listed, then the buildings in the order
//   listed, then the one-tile items of the map in reading order (top row first, left to
//   right), then the troops. Each building is followed at once by the side-tile records of
//   its footprint (flags p2, p3, p4, p22, p33, p42, p43, p9 in that order).
// - Map ids as the game's id allocation gives them: one counter per building kind, named
//   after the kind, base of the kind plus the counter, ids already given skipped (the kinds
//   with base 0 share one range). Side tiles draw from the kind Side. The counters are kept
//   in IdSpwaner.
// - Every record in a totem's area names that totem in _belongTotemMid and its tribe in
//   _partyId (a totem its own tribe); records outside every area hold -2 and no tribe.
// - Roads, blocked tiles and scenery props in the map's reading order; heroes and tribes in
//   the order listed. SaveFileName, gameTime, relations and CurrentMid stay unset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/DramaDescription.h"

class DramaData;

namespace dramatool {

struct CompileResult {
  std::shared_ptr<DramaData> drama;  // none when there are errors
  std::vector<SourceError> errors;
  bool ok() const { return drama != nullptr; }
};

// Parses, checks and builds. Reads the rule tables (Configs/...) through engine::Resources, so
// the caller sets the resource root first. Registers the saved classes.
CompileResult CompileDrama(std::string_view text);

// The scenario file's bytes: one MS-NRBF graph whose root is the DramaData.
bool WriteDrama(const std::shared_ptr<DramaData>& drama, std::vector<std::uint8_t>& bytes,
                std::string* error = nullptr);

// Reads a scenario file's bytes back (`file` names it in messages).
std::shared_ptr<DramaData> ReadDrama(const std::vector<std::uint8_t>& bytes, std::string_view file,
                                     std::string* error = nullptr);

// "file:line: message" lines, one per error ("file: message" for the whole text).
std::string FormatErrors(std::string_view file, const std::vector<SourceError>& errors);

}  // namespace dramatool
