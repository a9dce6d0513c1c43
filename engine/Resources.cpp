/*
 * Maps resource paths to files under one root folder and reads them with a size limit. Lookups go
 * through Find, which refuses unsafe paths before it touches the disk. Caches elsewhere register a
 * clear function here, and changing the root runs them all.
 */
#include "engine/Resources.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path& rootPath() {
  static std::filesystem::path root = "resources";
  return root;
}

std::vector<void (*)()>& cacheClearers() {
  static std::vector<void (*)()> clearers;
  return clearers;
}

}  // namespace

void Resources::ClearCaches() {
  // A clear function must not register another one: the push_back could reallocate the vector
  // under this loop.
  for (auto clear : cacheClearers()) clear();
}

void Resources::AddCacheClearer(void (*clear)()) { cacheClearers().push_back(clear); }

void Resources::SetRoot(std::filesystem::path root) {
  rootPath() = std::move(root);
  // Cleared after the new root is stored, so a cache refilled from here on reads the new folder.
  ClearCaches();
}

const std::filesystem::path& Resources::Root() { return rootPath(); }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The <= lets a trailing slash end in one empty segment, which passes: "a/" gives "a" and "".
  // Whole segments are compared, so "a/../b" is refused while "a..b" is accepted.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view seg = path.substr(start, end - start);
    if (seg == "..") return false;
    // Refuses a drive prefix such as "C:", which could replace the root when the paths are joined.
    if (start == 0 && seg.size() >= 2 && seg[1] == ':') return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) return std::nullopt;
  // With an error code, a failed file query counts as not found instead of throwing.
  std::error_code ec;
  std::filesystem::path base = rootPath() / std::filesystem::path(std::string(path));
  if (std::filesystem::is_regular_file(base, ec)) return base;
  for (const std::string& ext : extensions) {
    std::filesystem::path candidate = base;
    // Appends to the name and replaces nothing: "a.b" with ".json" becomes "a.b.json".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& extensions) {
  return Find(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* why) {
  // The order decides which file wins when several share a name.
  auto file = Find(path, {".txt", ".csv", ".json", ".tsv"});
  if (!file) {
    if (why) *why = std::string(path) + " not found";
    return std::nullopt;
  }
  return ReadFileText(*file, kMaxTextFileBytes, why);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path, std::string* why) {
  auto file = Find(path, {".bytes", ".kiva", ".txt"});
  if (!file) {
    if (why) *why = std::string(path) + " not found";
    return std::nullopt;
  }
  return ReadFileBytes(*file, kMaxSaveFileBytes, why);
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::uintmax_t limit, std::string* why) {
  return ReadTextChecked(file, limit, why);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::uintmax_t limit,
                                                       std::string* why) {
  return ReadFileChecked(file, limit, why);
}

}  // namespace engine
