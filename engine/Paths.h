#pragma once
#include <filesystem>

namespace engine {

// The game's own writable folder (save slots, the user file) and the folder of raw shipped
// files (what the editor writes scenario texts into).
class Paths {
 public:
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path dir);
  static const std::filesystem::path& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path dir);
  // The default data folder: $XDG_DATA_HOME/kiva or ~/.local/share/kiva.
  static std::filesystem::path DefaultDataHome();
};

}  // namespace engine
