// GameManager's relation lookup: every relation of two tribes is made here, on first use.
#include <string>

#include "core/relations/RelationshipData.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/ListIndex.h"
#include "core/state/PlayerData.h"

namespace {

// One key for the pair whichever way round it is named; the unit separator occurs in no id.
struct PairKey {
  static std::string Of(const std::string& a, const std::string& b) { return a < b ? a + '\x1f' + b : b + '\x1f' + a; }
  std::string operator()(const RelationshipData& r) const { return Of(r.PartyA, r.PartyB); }
};

}  // namespace

std::shared_ptr<RelationshipData> GameManager::GetRelationship(const std::string& partyAId, const std::string& partyBId) {
  if (!pdata) {
    DevelopHelper::LogError("GetRelationship without a game: " + partyAId + " / " + partyBId);
    return std::make_shared<RelationshipData>(partyAId, partyBId);
  }
  auto& relations = pdata->_relations.EnsureCreated();
  // The tribes' weekly step reads every pair's relation: an index spares a walk of them all.
  static KeyedListIndex<RelationshipData, PairKey> index;
  if (auto found = index.Find(relations, PairKey::Of(partyAId, partyBId))) return found;
  auto made = std::make_shared<RelationshipData>(partyAId, partyBId);
  relations.Add(made);
  return made;
}
