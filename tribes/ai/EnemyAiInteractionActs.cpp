// The computer tribes' diplomatic acts of the weekly round: the act chosen from a score, the
// gift, the break of an alliance and the raid. Acts towards the player leave entries in the
// weekly report, which the player acknowledges; between two computer tribes only a gift does
// anything (their relation rises).
#include <memory>
#include <string>

#include "core/relations/EnemyManager.h"
#include "core/relations/InteractionInDailyData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Random.h"
#include "flow/report/GameEventManager.h"
#include "tribes/ai/EnemyAiInteraction.h"

namespace {

// Nothing stands both for a score in a quiet band and for a roll that missed, so DoOneEvent treats
// the two alike.
enum class Act { Nothing, Gift, Break, Raid };

// A roll of [0, 100), drawn only by the bands that ask for one.
int Roll() { return engine::Random::Range(0, 100); }

// The bands are tested from the highest down, so each test relies on the ones above having failed.
// A score of 85 fails the tests for 100 and 90, passes the one for 80 and gives a gift on rolls 0
// to 14, which is 15 in 100. From 60 up the alliance plays no part.
Act ChooseAct(int value, bool allied) {
  if (value >= 100) return Act::Nothing;
  if (value >= 90) return Roll() < 30 ? Act::Gift : Act::Nothing;
  if (value >= 80) return Roll() < 15 ? Act::Gift : Act::Nothing;
  if (value >= 70) return Roll() < 10 ? Act::Gift : Act::Nothing;
  if (value >= 60) return Act::Nothing;
  if (allied) {
    // Below 60 the rolls are compared with <= instead of <, so the limit itself counts: <= 34
    // holds for 0 to 34, which is 35 in 100, and <= 89 makes 90 in 100.
    if (value >= 40) return Roll() <= 34 ? Act::Break : Act::Nothing;
    if (value >= 20) return Roll() <= 89 ? Act::Break : Act::Nothing;
    // An ally with a score under 20, negative scores included, breaks without a roll.
    return Act::Break;
  }
  // Tribes that are not allied raid more often the lower the score: 10, 20, then 35 in 100.
  if (value >= 40) return Roll() <= 9 ? Act::Raid : Act::Nothing;
  if (value >= 20) return Roll() <= 19 ? Act::Raid : Act::Nothing;
  return Roll() <= 34 ? Act::Raid : Act::Nothing;
}

bool IsPlayer(const std::string& partyId) { return partyId == GameManager::PlayerPartyId(); }

// Falls back to the raw id when the party is not found, so report texts can still be built.
std::string NameOf(const std::string& partyId) {
  auto party = EnemyManager::FindParty(partyId);
  return party ? party->Name() : partyId;
}

}  // namespace

// Builds the entry without filing it, so the caller can still attach goods before AddDailyEvent.
// It reads pdata unchecked; its callers test it first.
std::shared_ptr<GameDailyEventData> EnemyAiInteraction::ActEntry(const std::string& idPrefix, const std::string& host,
                                                                 const std::string& client, const std::string& title,
                                                                 const std::string& content, InteractType type) {
  auto d = GameEventManager::NewDailyData(GameManager::pdata->gameTime);
  d->id = idPrefix + host + client + std::to_string(engine::Random::Range(0, 1000));
  d->content = content;
  d->labels.Add(GameDailyEventLabel::enemy);
  d->fullPicIcon = std::string(Const::enemyTexture) + host;
  d->title = title;
  d->isBioChoice = false;
  auto me = EnemyManager::GetMe();
  // The fixed id "cm" stands in when the player's own party is not found.
  d->reporter = me ? me->Reporter() : std::string("cm");
  d->type = GameEventType::enemy;
  d->interactionEvent = std::make_shared<InteractionInDailyData>();
  d->interactionEvent->interType = type;
  d->interactionEvent->hostPartyId = host;
  d->interactionEvent->clientPartyId = client;
  return d;
}

void EnemyAiInteraction::DoOneEvent(const std::string& host, const std::string& client, int value) {
  if (!GameManager::pdata) return;
  // The alliance is read before the act is chosen, because it decides between break and raid for
  // scores below 60.
  const bool allied = GameManager::GetRelationship(host, client)->isBrother;
  switch (ChooseAct(value, allied)) {
    case Act::Gift: BuildAGivingEvent(host, client); break;
    case Act::Break: BuildBreak(host, client); break;
    case Act::Raid: BuildSmallAttackEvent(host, client); break;
    case Act::Nothing: break;
  }
}

// The relation is raised before the check for the player, so a gift between two computer tribes
// still counts and merely leaves no entry.
void EnemyAiInteraction::BuildAGivingEvent(const std::string& host, const std::string& client) {
  if (!GameManager::pdata) return;
  auto r = GameManager::GetRelationship(host, client);
  // Kept from before the write, as the report text names both the old and the new relation; the
  // new one is read back from the record.
  const int before = r->friendValue();
  r->friendValue(before + 10);
  if (!IsPlayer(client)) return;
  const std::string content = Util::Fill("{0}向我们送来了礼物，我们的关系有了变化，我们的关系由{1}变为为{2}",
                                         {NameOf(host), std::to_string(before), std::to_string(r->friendValue())});
  auto d = ActEntry("interaction", host, client, "外交事件", content, InteractType::Giving);
  auto giver = EnemyManager::FindParty(host);
  auto& goods = d->interactionEvent->goods.EnsureCreated();
  // With no giver found the entry still goes out, with no goods added.
  if (giver)
    for (const auto& g : giver->FavorGiving()) goods.Add(g);
  GameEventManager::AddDailyEvent(d);
}

// Files the report entry and leaves the relationship record as it is at this point.
void EnemyAiInteraction::BuildBreak(const std::string& host, const std::string& client) {
  if (!GameManager::pdata || !IsPlayer(client)) return;
  GameEventManager::AddDailyEvent(
      ActEntry("interaction_break", host, client, "同盟断绝", NameOf(host) + "与我们的同盟关系破碎了", InteractType::Broken));
}

void EnemyAiInteraction::BuildSmallAttackEvent(const std::string& host, const std::string& client) {
  if (!GameManager::pdata || !IsPlayer(client)) return;
  PartyPlunderCommand(host, client);
}
