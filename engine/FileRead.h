#pragma once
// The one way the game reads a whole file into memory. Every file comes from a folder the
// player can write to (the data folder) or replace (the resources folder), so its size is
// checked before anything is allocated, and a file that cannot be held in memory is refused
// as unreadable instead of ending the game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Save slots, the user file, the computer tribes' side files and scenarios: 256 MB. The
// largest real file, a slot of 100,000 items, is about 15 MB.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 256ull * 1024 * 1024;
// Text resources (rule tables, templates, dialogues, settings): 32 MB. The shipped ones are
// below 1 MB altogether.
inline constexpr std::uintmax_t kMaxTextFileBytes = 32ull * 1024 * 1024;
// Pictures, sounds and fonts handed to the window backend: 64 MB.
inline constexpr std::uintmax_t kMaxMediaFileBytes = 64ull * 1024 * 1024;

// Whether a file may be read under the limit: true when it is a regular file no larger than
// `limit`; otherwise false with the reason (file, size, limit) in `why`. Reads nothing.
bool CheckFileSize(const std::filesystem::path& file, std::uintmax_t limit, std::string* why = nullptr);

// Reads a whole file of at most `limit` bytes. None, with the reason in `why` and on the
// developer log, when it is missing, not a regular file, larger than the limit (it is then
// never read), fails part-way or cannot be allocated.
std::optional<std::vector<std::uint8_t>> ReadFileChecked(const std::filesystem::path& file, std::uintmax_t limit,
                                                         std::string* why = nullptr);
std::optional<std::string> ReadTextChecked(const std::filesystem::path& file, std::uintmax_t limit,
                                           std::string* why = nullptr);

// Test seam: called with each file that passed the size check, just before it is read.
void SetFileReadObserverForTesting(std::function<void(const std::filesystem::path&)> observer);

}  // namespace engine
