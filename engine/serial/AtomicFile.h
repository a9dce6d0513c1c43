#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine::serial {

// Writes a whole file so that a crash or error part-way leaves the old file as it was: the
// bytes go to a temporary file in the same folder, which is flushed to disk and then renamed
// over the target. Creates the folder when missing. False with the reason in `error`.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

// Test seam: called before each chunk with the bytes written so far; returning false makes
// the write fail there, as a full disk or a crash would.
void SetWriteFaultForTesting(std::function<bool(std::size_t written)> fault);

}  // namespace engine::serial
