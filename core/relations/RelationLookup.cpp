// GameManager's relation lookup: every relation of two tribes is made here, on first use.
#include "core/relations/RelationshipData.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"

std::shared_ptr<RelationshipData> GameManager::GetRelationship(const std::string& partyAId, const std::string& partyBId) {
  if (!pdata) {
    DevelopHelper::LogError("GetRelationship without a game: " + partyAId + " / " + partyBId);
    return std::make_shared<RelationshipData>(partyAId, partyBId);
  }
  auto& relations = pdata->_relations.EnsureCreated();
  for (const auto& r : relations) {
    if (!r) continue;
    if ((r->PartyA == partyAId && r->PartyB == partyBId) || (r->PartyA == partyBId && r->PartyB == partyAId)) return r;
  }
  auto made = std::make_shared<RelationshipData>(partyAId, partyBId);
  relations.Add(made);
  return made;
}
