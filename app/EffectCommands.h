#pragma once
// Script lines that show the map's floating effects on their own, for looking at them on the map
// and in screenshots:
//   fbx-damage X Y NUM   a damage number rising from tile X,Y
#include <string>
#include <string_view>
#include <vector>

namespace effectcommands {
// A whole number between lo and hi, the whole word read (the script lines' numbers).
bool Whole(std::string_view s, long& v, long lo, long hi);
// Whether `cmd` is one of the lines above.
bool Handles(std::string_view cmd);
// Runs it on the line's words after the command; false with the reason when the arguments are
// wrong or no map is shown.
bool Run(std::string_view cmd, const std::vector<std::string_view>& args, std::string& error);
}  // namespace effectcommands
