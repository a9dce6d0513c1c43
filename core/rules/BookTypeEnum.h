#pragma once
#include <optional>
#include <string>
#include <string_view>

// The kind of an experience book; there is only one.
enum class BookTypeEnum : int {
  ExpBook = 0,
};

std::string BookTypeEnumName(BookTypeEnum type);
// A member name (case-sensitive) or a number; none for anything else.
std::optional<BookTypeEnum> BookTypeEnumFromName(std::string_view text);
