#pragma once
// Script lines that set the player's relation with a tribe, to reach the relation screens'
// states (an ally, a tribe that hates the player) without playing the rounds that lead there:
//   relation TRIBE VALUE [allied]   the player's relation with TRIBE becomes VALUE (0 to 100),
//                                   allied or not
#include <string>
#include <string_view>
#include <vector>

namespace relationcommands {
// Whether `cmd` is one of the lines above.
bool Handles(std::string_view cmd);
// Runs it on the line's words after the command; false with the reason when the arguments are
// wrong, the tribe is unknown or no game is running.
bool Run(std::string_view cmd, const std::vector<std::string_view>& args, std::string& error);
}  // namespace relationcommands
