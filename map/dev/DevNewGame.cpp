/*
 * Reads a scenario request from the environment and turns it into the current, saved game.
 */
#include "map/dev/DevNewGame.h"

#include <cstdlib>

#include "core/relations/PartyData.h"
#include "core/rules/DramaConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"

namespace devstart {

std::optional<Request> FromEnvironment() {
  const char* drama = std::getenv("KIVA_DEV_DRAMA");
  if (!drama || !*drama) return std::nullopt;
  Request r;
  r.dramaId = drama;
  if (const char* slot = std::getenv("KIVA_DEV_SLOT"); slot && *slot) {
    // atoi gives 0 for text that is no number, so "x", "0" and "5" all keep slot 1.
    int n = std::atoi(slot);
    if (n >= 1 && n <= 4) r.slot = n;
  }
  return r;
}

bool NewGame(const Request& request, std::string* error) {
  auto state = GameManager::LoadDramaData(request.dramaId, request.slot, error);
  if (!state) return false;
  state->PlayerTribeId = "Player";
  // Stays empty when no party has the id "Player".
  std::string name;
  for (const auto& party : state->Parties.View())
    if (party && party->PartyId == "Player") name = party->Name();
  state->PlayerCustomName = name;
  if (auto row = KivaConfigReader::DramaConfig::Find(request.dramaId)) {
    state->gameTime = GameTime(row->Year, row->Month, row->Week, 1);
  } else {
    state->gameTime = GameTime(1, 3, 1, 1);
  }
  // Replaced before saving: a failed save returns false with the new game already current, while a
  // failed load returns before this point.
  GameManager::pdata = state;
  return Util::Save(state->SaveFileName, error);
}

}  // namespace devstart
