/*
 * Reads a tribe's fixed values from its config row and runs its diplomacy for a round.
 * PassOneRound refills the action points, then DoFriendActivitive walks the other living tribes
 * and hands each to HandleOneEnemyFriendValue. That rolls NeedDoIdle and, on success, passes the
 * score from CaculateDoValue to the installed hook. Both steps work from the pair's friendship and
 * the other tribe's character; IdleChance and DoValue hold the bare arithmetic and touch no state.
 */
#include "core/relations/PartyData.h"

#include <cmath>

#include "core/relations/EnemyManager.h"
#include "core/relations/RelationHooks.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/rules/PartyConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "engine/Math.h"
#include "engine/Random.h"

std::shared_ptr<const KivaConfigReader::PartyConfig> PartyData::Config() const {
  auto row = KivaConfigReader::PartyConfig::Find(PartyId);
  if (!row) DevelopHelper::LogError("找不到partyid：" + PartyId);
  return row;
}

std::string PartyData::Name() const {
  auto row = Config();
  return row ? row->Name : std::string();
}

std::string PartyData::Introduction() const {
  auto row = Config();
  return row ? row->Introduction : std::string();
}

int PartyData::CharacterValue() const {
  auto row = Config();
  return row ? row->CharacterValue : 0;
}

int PartyData::CharactorActiveValue() const {
  auto row = Config();
  return row ? row->CharactorActiveValue : 0;
}

std::vector<SingleReward> PartyData::FavorGiving() const {
  auto row = Config();
  return row ? row->Giving : std::vector<SingleReward>();
}

std::vector<SingleReward> PartyData::FavorNeed() const {
  auto row = Config();
  return row ? row->Needs : std::vector<SingleReward>();
}

std::vector<std::shared_ptr<RelationshipData>> PartyData::Relationships() const {
  std::vector<std::shared_ptr<RelationshipData>> found;
  if (!GameManager::pdata) return found;
  for (const auto& r : GameManager::pdata->_relations) {
    if (r && r->Contain(PartyId)) found.push_back(r);
  }
  return found;
}

std::vector<std::shared_ptr<HeroData>> PartyData::Heros() const {
  std::vector<std::shared_ptr<HeroData>> found;
  if (!GameManager::pdata) return found;
  for (const auto& h : GameManager::pdata->heros) {
    if (h && h->LocalParty == PartyId) found.push_back(h);
  }
  return found;
}

void PartyData::RemoveOutsideSoilder(int soilderMid) {
  auto& list = OutsideSoilders();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].SoilderMid == soilderMid) {
      // Removal shifts the later entries down, so the walk ends here; a second entry of the same
      // troop stays.
      list.RemoveAt(i);
      return;
    }
  }
}

void PartyData::PassOneRound() {
  ActiveValue = ActiveMaxValue();
  if (PartyId == GameManager::PlayerPartyId() || GameManager::IsFreshDrama()) return;
  // The wild party leads no one: it makes no diplomatic choices, as no tribe makes any towards it.
  if (PartyId == Const::WildTotemParyt) return;
  if (!RelationHooks::allowEnemyAi()) return;
  DoFriendActivitive();
}

void PartyData::DoFriendActivitive() {
  if (!GameManager::pdata) return;
  // A copy: an act may add relations, never tribes, but the walk should not care.
  const std::vector<std::shared_ptr<PartyData>> parties = GameManager::pdata->Parties.View();
  for (const auto& e : parties) {
    if (!e || e->PartyId == PartyId || e->IsDead() || e->PartyId == Const::WildTotemParyt) continue;
    // Nothing adds to a computer tribe's own list of tribes dealt with; the test is kept as the
    // tribes' rule, so that a tribe once listed would be left alone for the round.
    bool dealtWith = false;
    for (const auto& id : _interactedPartyId.View()) dealtWith = dealtWith || id == e->PartyId;
    if (dealtWith) continue;
    HandleOneEnemyFriendValue(*e);
  }
}

// Needs GameManager::pdata to be set, which DoFriendActivitive tests before calling.
void PartyData::HandleOneEnemyFriendValue(const PartyData& e) {
  if (GameManager::pdata->gameTime < FirstActDate()) return;
  // Never null: a pair met for the first time gets a new relation at friendship 80, which stays in
  // the state even when the roll below fails.
  auto r = GameManager::GetRelationship(PartyId, e.PartyId);
  if (!NeedDoIdle(*r, e.PartyId)) return;
  RelationHooks::doOneEvent(PartyId, e.PartyId, CaculateDoValue(*r, e.PartyId));
}

// For example, f = 80 and v = 100 give (18 + 20) / 3 = 12.67, and f = 20 with the same v gives (36
// + 20) / 3 = 18.67. With both at 50 the chance is 0.
float PartyData::IdleChance(int f, int v) {
  const float fromMiddle = static_cast<float>(f - 50);
  const float a = f > 50 ? fromMiddle * 0.6f : std::fabs(fromMiddle) * 1.2f;
  return (a + std::fabs(static_cast<float>(v - 50)) * 0.4f) / 3.0f;
}

bool PartyData::NeedDoIdle(const RelationshipData& r, const std::string& host) const {
  auto other = EnemyManager::GetParty(host);
  const int v = other ? other->CharacterValue() : 0;
  // The comparison is strict, so a chance of 0 never acts, even on a roll of 0; 12.67 succeeds on
  // rolls 0 to 12. The player's tribe gets no fixed character here, unlike in CaculateDoValue.
  return IdleChance(r.friendValue(), v) > static_cast<float>(engine::Random::Range(0, 100));
}

int PartyData::DoValue(int f, int v) {
  const float t = static_cast<float>(f) / 100.0f;
  const float c = static_cast<float>(v) / 100.0f;
  // Only y of the curve's point is used. At v = 50 the third point is (0.5, 0.5), in line with the
  // other two; at v = 100 it is (0, 1).
  const engine::Vec3 point = Util::Bezier({0, 0, 0}, {1, 1, 0}, {(100.0f - static_cast<float>(v)) / 100.0f, c, 0}, t);
  const float scaled = point.y * 100.0f;
  // The bounds are tested before the cast because converting NaN or an out-of-range float to int
  // is undefined. The cast then drops the fraction, so 64.9 scores 64.
  if (!(scaled > 0.0f)) return 0;  // NaN too
  if (scaled >= 100.0f) return 100;
  return static_cast<int>(scaled);
}

int PartyData::CaculateDoValue(const RelationshipData& r, const std::string& host) const {
  int v = 100;
  if (host != GameManager::PlayerPartyId()) {
    auto other = EnemyManager::GetParty(host);
    v = other ? other->CharacterValue() : 0;
  }
  return DoValue(r.friendValue(), v);
}
