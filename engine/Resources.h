#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileRead.h"

namespace engine {

// Shipped resources addressed by path without extension, e.g. "Configs/HouseConfig" or
// "PanelPrefabs/PopPanel", under the resources folder. A missing resource is "none", never
// fatal. Paths come from data files, so anything that could leave the folder is refused.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // Text resources: tries the path as given, then .txt, .csv, .json, .tsv. A file over
  // kMaxTextFileBytes is refused (logged) and never read. `why` says which of the two failed.
  static std::optional<std::string> LoadText(std::string_view path, std::string* why = nullptr);
  // Binary resources: tries the path as given, then .bytes, .kiva, .txt. A file over
  // kMaxSaveFileBytes is refused (logged) and never read.
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path, std::string* why = nullptr);
  // The file behind a resource path for the given extensions (first hit), or none.
  static std::optional<std::filesystem::path> Find(std::string_view path,
                                                   const std::vector<std::string>& extensions);
  static bool Exists(std::string_view path, const std::vector<std::string>& extensions);
  // True for a relative path of plain segments (no "..", no root, no backslash, no NUL).
  static bool IsSafePath(std::string_view path);

  // Drops every cache of loaded resources (done when the root changes). Loaders that cache
  // register a clear function once.
  static void ClearCaches();
  static void AddCacheClearer(void (*clear)());
};

// Reads a whole file through the size check (engine/FileRead.h); none, with the reason in
// `why` and on the developer log, when it is over the limit or cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::uintmax_t limit = kMaxTextFileBytes,
                                        std::string* why = nullptr);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::uintmax_t limit = kMaxSaveFileBytes,
                                                       std::string* why = nullptr);

}  // namespace engine
