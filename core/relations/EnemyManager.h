#pragma once
// The registry of tribes: finds a tribe, its heroes, treasures and exp books in the game state,
// runs the tribes' share of the weekly round (the relations' drift, the action points, the
// computer tribes' diplomacy), lets hits wear relations down, and marks a tribe dead with its
// last totem, which may end the game. The acts themselves are chosen by the other tribes' code
// above (RelationHooks). Also the diplomatic mission lines of an earlier design, which no game
// path reaches (MissionLines.cpp).
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/relations/InteractResultData.h"
#include "engine/serial/Saved.h"

class BookData;
class EnemyEventLineData;
class HeroData;
class PartyData;
class RelationshipData;
class SoilderHouseData;
class TradeData;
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

  // ---- Diplomatic mission lines (MissionLines.cpp). A second design of diplomacy that no game
  // path reaches: the trade, gift and other diplomacy panels send lines, nothing resolves them
  // by itself. A line sent in the week of the game's date is stored in the state, counted as the
  // player event "interaction" with the act's name, and takes Util::GetTribeBetweenWeek rounds.
  static void GoToImport(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                         std::shared_ptr<TradeData> d);
  static void GoToOutport(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                          std::shared_ptr<TradeData> d);
  static void GoToAlliance(const std::string& hostId, const std::string& clientId, const std::string& heroId);
  static void GoToGiving(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                         engine::serial::List<SingleReward> d);
  static void GoToBroken(const std::string& hostId, const std::string& clientId, const std::string& heroId);
  static void GoToHelp(const std::string& hostId, const std::string& clientId, const std::string& heroId);
  static void GoToAlienate(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                           const std::string& otherEnemyId);
  static void GoToPlunder(const std::string& hostId, const std::string& clientId, const std::string& hero1,
                          const std::string& hero2, const std::string& hero3);
  static void GoToFavorBoth(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                            const std::string& otherEnemyId);
  static void GoToSurrender(const std::string& hostId, const std::string& clientId, const std::string& heroId);
  // The barracks is not recorded on the line.
  static void GoToHold(const std::string& hostId, const std::string& clientId,
                       const std::shared_ptr<SoilderHouseData>& house);
  // Does nothing.
  static void GoToBorrow(const std::string& hostId, const std::string& client);

  // Stores the line in the state.
  static void AddInteractEvent(std::shared_ptr<EnemyEventLineData> line);
  // The first stored line with that id (ids can repeat: the first wins); none when there is none.
  static std::shared_ptr<EnemyEventLineData> GetEnemyEventDataByLineId(const std::string& lineId);
  // An attack line of 15 rounds, not stored.
  static std::shared_ptr<EnemyEventLineData> ConstructAttackLine(const std::string& host, const std::string& client);
  // The line arrives: its act takes effect, the stored line of its id is marked done, and the
  // result says whether the act succeeded and what to tell.
  static InteractResultData InteractReach(const EnemyEventLineData& line);
  // A line sent to the player: its dialogue, then (trade offers) the goods-list panel.
  static void DealMeEvent(const std::shared_ptr<EnemyEventLineData>& line);
  // A help line: marked done, nothing else.
  static void Help(const EnemyEventLineData& line);
  // The pair's relation, as GameManager::GetRelationship.
  static std::shared_ptr<RelationshipData> GetRelationInEnemy(const std::string& host, const std::string& client);
  // The relation's state flags: allies; nothing; `beOvercome` only; `isOvercome` only.
  static void SetRelationStateBrother(RelationshipData& r);
  static void SetRelationStateIdle(RelationshipData& r);
  static void SetRelationStateFather(RelationshipData& r);
  static void SetRelationStateSon(RelationshipData& r);
  // Parts of the design never written: they do nothing.
  static void HandleLinePassRound() {}
  static void EndALine() {}
  static void EndAEnemyBetweenLine() {}
  static void ClearEnemyEventLineGarbage() {}
  static void EnemyGetReward() {}
  static void FindNewEnemy() {}

 private:
  static void DealImportMe(const std::shared_ptr<EnemyEventLineData>& line);
  static void DealOutportMe(const std::shared_ptr<EnemyEventLineData>& line);
};
