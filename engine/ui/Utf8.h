#pragma once
#include <string>
#include <string_view>

namespace engine::utf8 {

// Lengths count UTF-16 code units, as the game's text rules do (a CJK character is 1, an
// emoji outside the basic plane is 2).
int Utf16Length(std::string_view s);
// The longest prefix of `s` of at most `units` UTF-16 code units, cut at a character boundary.
std::string_view PrefixOfUtf16Units(std::string_view s, int units);
// Removes the last character (not the last byte).
void PopBack(std::string& s);
// Drops control characters (newlines, tabs, backspace, delete) from typed text.
std::string WithoutControls(std::string_view s);
// Number of characters (code points).
int CodePoints(std::string_view s);

}  // namespace engine::utf8
