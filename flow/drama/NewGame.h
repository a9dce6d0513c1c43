#pragma once
// A new game from a scenario into a save slot.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Hook.h"

class PlayerData;
namespace KivaConfigReader {
class DramaConfig;
}

class NewGame {
 public:
  // The computer tribes' needs board is emptied before the new game's first save, so that the
  // new slot's side file starts with no locks; the AI layer installs it.
  static inline engine::Hook<void()> ClearAiBoardHook{"NewGame.ClearAiBoardHook"};

  // The scenario file "Dramas/" + id exists and can be read.
  static bool ScenarioReadable(const std::string& dramaId, std::string* error = nullptr);
  // The new game's state for the slot (GameManager::LoadDramaData), not installed yet; none,
  // with the reason, when the scenario is missing or unreadable.
  static std::shared_ptr<PlayerData> Prepare(const std::string& dramaId, int slot, std::string* error = nullptr);
  // A new game whose first save failed (the player was told): the loading screen gives up and
  // the start screen stays.
  struct SaveFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // The loading screen's action of a new game: the state becomes the running game with the
  // slot's save name, the player's tribe "Player", the typed name and the scenario row's start
  // date (day 7); the slot is saved, then its summary written. Side files left over in the slot
  // go first: the map's first start must find none. When the save fails, the game before stays
  // the running one, the failure is shown and SaveFailed is thrown.
  static void Begin(const std::shared_ptr<PlayerData>& state, const KivaConfigReader::DramaConfig& row, int slot,
                    const std::string& name);
};
