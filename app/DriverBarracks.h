#pragma once
// Script lines of the headless driver for the barracks: a look at a barracks' slot, and a
// scenario marked finished (which opens the next chapter without playing the one before).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driverbarracks {

// Runs `cmd` (with the words after it) when it is one of these lines: true or false (with the
// reason) as it passed; none when `cmd` is another command.
std::optional<bool> Run(std::string_view cmd, const std::vector<std::string_view>& words, std::string& error);

}  // namespace driverbarracks
