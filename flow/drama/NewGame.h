#pragma once
// A new game from a scenario into a save slot.
#include <functional>
#include <memory>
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
  // The loading screen's action of a new game: the state becomes the running game with the
  // player's tribe "Player", the typed name and the scenario row's start date (day 7); the
  // slot's summary is written and the slot saved. Side files left over in the slot go first:
  // the map's first start must find none.
  static void Begin(const std::shared_ptr<PlayerData>& state, const KivaConfigReader::DramaConfig& row, int slot,
                    const std::string& name);
};
