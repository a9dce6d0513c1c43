/*
 * Holds two process-wide folders in function-local statics, each built on first use and replaced
 * by its setter. The getters return references to those statics, so a reference kept across a
 * later Set call sees the new folder.
 */
#include "engine/Paths.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& persistent() {
  static std::filesystem::path p = Paths::DefaultDataHome();
  return p;
}

std::filesystem::path& streaming() {
  static std::filesystem::path p = "StreamingAssets";
  return p;
}

}  // namespace

const std::filesystem::path& Paths::PersistentDataPath() { return persistent(); }
void Paths::SetPersistentDataPath(std::filesystem::path dir) { persistent() = std::move(dir); }
const std::filesystem::path& Paths::StreamingAssetsPath() { return streaming(); }
void Paths::SetStreamingAssetsPath(std::filesystem::path dir) { streaming() = std::move(dir); }

std::filesystem::path Paths::DefaultDataHome() {
  // An empty variable counts as unset. With neither variable usable, the result is relative to the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "kiva";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kiva";
  return std::filesystem::path("kiva-data");
}

}  // namespace engine
