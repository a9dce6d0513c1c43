#pragma once
// The registry of tribes: finds a tribe, its heroes, treasures and exp books in the game state,
// runs the tribes' share of the weekly round (the relations' drift, the action points, the
// computer tribes' diplomacy), lets hits wear relations down, and marks a tribe dead with its
// last totem, which may end the game. The acts themselves are chosen by the other tribes' code
// above (RelationHooks).
#include <memory>
#include <string>
#include <vector>

class BookData;
class HeroData;
class PartyData;
class RelationshipData;
class WeaponData;

class EnemyManager {
 public:
  // The first tribe of the state with that id; none (logged) when there is none.
  static std::shared_ptr<PartyData> GetParty(const std::string& id);
  // The same without the log: for callers to whom a missing tribe is an ordinary case.
  static std::shared_ptr<PartyData> FindParty(const std::string& id);
  // The player's tribe; none (logged) when there is none.
  static std::shared_ptr<PartyData> GetMe();
  // The tribe's heroes, in the state's order.
  static std::vector<std::shared_ptr<HeroData>> GetPartyAllHero(const std::string& partyId);
  // The tribe's first free hero.
  static bool TryGetIdleHero(const std::string& partyId, std::shared_ptr<HeroData>& hero);
  // The tribe's treasure with that OnlyId; none (logged) when there is none.
  static std::shared_ptr<WeaponData> GetOnlyWeapon(const std::string& partyId, const std::string& weaponOnlyId);
  // The tribe's first book stack of that goods id; none (logged) when there is none.
  static std::shared_ptr<BookData> GetBook(const std::string& partyId, const std::string& bookId);
  // The friendship of the player's tribe with tribe `id`; asking makes the relation (at 80)
  // when the two have none yet.
  static int GetEnemyRelationshipToMe(const std::string& id);

  // The tribes' step of the weekly round (installed on the map's round step): every relation
  // that names no wild party drifts (CaculateRelationChange), in the state's order; then every
  // living tribe takes its round (PartyData::PassOneRound), in the state's order; a dead tribe
  // is left as it is. `day` is not used.
  static void PassOneRound(int day);
  // The weekly drift of one pair: −1 or 0, never up. Nothing when either tribe is missing or
  // dead, or in the tutorial.
  static void CaculateRelationChange(RelationshipData& r);

  // The gap of two character values on a scale that wraps round (0 and 100 are neighbours):
  // 0 to 50.
  static int GetCharactorGap(int a, int b);
  // The player's list of tribes dealt with this round (emptied by every round): the test, and
  // the entry an act of the player adds (no duplicate test).
  static bool IsInteracted(const std::string& partyId);
  static void RegisteInteractionLable(const std::string& partyId);

  // A troop or wagon of `victimPartyId` lost dmg soldiers to a unit of `attackerPartyId`: the
  // relation first drops to 60, then loses dmg / 10. An attacker without a tribe ("") and a hit
  // within one tribe move no relation.
  static void OnMovementDamage(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg);
  // A building of `victimPartyId` took dmg from `attackerPartyId`: as above with 70; the wild
  // party's buildings move no relation.
  static void OnBuildingDamage(const std::string& attackerPartyId, const std::string& victimPartyId, int dmg);
  // The tribe lost its last totem: it is dead from now on; then the game-end test.
  static void PartyDead(const std::string& id);
  // Fewer than two tribes (the wild party not counted) holding totems ends the game, the one
  // left (the first in totem order) winning, or no one.
  static void CheckGameEnd();
};
