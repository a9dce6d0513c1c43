/*
 * Checks the words of a relation line in order: the arguments first, then that a game is running,
 * then the tribe. The relationship is written only after those checks, so a refused line leaves it
 * as it was.
 */
#include "app/RelationCommands.h"

#include "app/EffectCommands.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"

namespace relationcommands {

bool Handles(std::string_view cmd) { return cmd == "relation"; }

bool Run(std::string_view, const std::vector<std::string_view>& w, std::string& error) {
  long value = 0;
  if ((w.size() != 2 && w.size() != 3) || !effectcommands::Whole(w[1], value, 0, 100) ||
      (w.size() == 3 && w[2] != "allied")) {
    error = "expected relation TRIBE VALUE [allied], VALUE from 0 to 100";
    return false;
  }
  if (!GameManager::pdata) {
    error = "no game is running";
    return false;
  }
  const std::string tribe(w[0]);
  bool known = false;
  // Entries may be null. The player's own tribe is refused separately below.
  for (const auto& p : GameManager::pdata->Parties) known = known || (p && p->PartyId == tribe);
  if (!known || tribe == GameManager::PlayerPartyId()) {
    error = "no other tribe " + tribe + " in this game";
    return false;
  }
  auto r = GameManager::GetRelationship(GameManager::PlayerPartyId(), tribe);
  r->friendValue(static_cast<int>(value));
  // Without the third word the flag is cleared: "relation Party1 40" undoes an earlier "allied".
  r->isBrother = w.size() == 3;
  return true;
}

}  // namespace relationcommands
