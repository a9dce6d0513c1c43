#pragma once
// The developer editors' comma-separated text files in the raw folder: splitting their text and
// writing a whole text over a file.
#include <string>
#include <string_view>
#include <vector>

namespace devtext {

// The parts of `text` between the separators (one part for a text without any).
std::vector<std::string_view> Split(std::string_view text, char sep);
// Writes the whole text over the file (a temporary file renamed over it, so a failure leaves
// the old one); false, logged, with `why` filled, when it cannot.
bool WriteWhole(const std::string& path, const std::string& text, std::string* why = nullptr);

}  // namespace devtext
