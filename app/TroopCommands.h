#pragma once
// Script lines that put troops on the map and check them:
//   spawn-troop TYPE X Y SOLDIERS PARTY   a new troop of SOLDIERS soldiers of TYPE (infantry,
//       bowman, ...) for tribe PARTY (Player, Party1, ...) on the free tile X,Y, led by the
//       tribe's first free hero, with its view
//   expect-troop X Y SOLDIERS|none        a troop of SOLDIERS soldiers stands on X,Y, its view
//       standing there too (not walking) with its bar showing SOLDIERS; or neither a troop
//       record nor a troop view is on the tile
#include <string>
#include <string_view>
#include <vector>

namespace troopcommands {
bool Handles(std::string_view cmd);
// Runs it on the line's words after the command; false with the reason.
bool Run(std::string_view cmd, const std::vector<std::string_view>& args, std::string& error);
}  // namespace troopcommands
