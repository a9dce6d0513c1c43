#pragma once
// A developer's way into the map scene without the start screens: a new game from a scenario,
// set up and saved into a slot as the start flow does it. It is reached only through the
// setting KIVA_DEV_DRAMA (the scenario id; KIVA_DEV_SLOT picks the slot, 1 to 4, default 1),
// never from the player's screens.
#include <optional>
#include <string>

namespace devstart {

struct Request {
  std::string dramaId;
  int slot = 1;
};

// The request of the environment, when KIVA_DEV_DRAMA is set.
std::optional<Request> FromEnvironment();

// GameManager::pdata becomes a new game of the scenario in the slot: the player's tribe
// "Player" with its table name, the start date of the scenario's DramaConfig row; then the
// slot is saved. False with the reason when the scenario cannot be read or saved.
bool NewGame(const Request& request, std::string* error = nullptr);

}  // namespace devstart
