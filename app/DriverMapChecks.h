#pragma once
// Script lines of the headless driver that look at the map's background: the road pieces, the
// weather effect and the minimap's icons, and a scripted totem capture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drivermap {

// Runs `cmd` (with the words after it) when it is one of these lines: true or false (with the
// reason) as it passed; none when `cmd` is another command.
std::optional<bool> Run(std::string_view cmd, const std::vector<std::string_view>& words, std::string& error);
// The road pieces shown now, one line per road object ("road (x, y) piece"); empty without a map.
std::string RoadDump();

}  // namespace drivermap
