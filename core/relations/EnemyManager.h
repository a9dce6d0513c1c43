#pragma once
// The registry of tribes: finds a tribe, its heroes, treasures and exp books in the game state,
// and runs the tribes' share of the weekly round. The diplomatic acts and a tribe's death belong
// to the other tribes' code.
#include <memory>
#include <string>
#include <vector>

class BookData;
class HeroData;
class PartyData;
class WeaponData;

class EnemyManager {
 public:
  // The first tribe of the state with that id; none (logged) when there is none.
  static std::shared_ptr<PartyData> GetParty(const std::string& id);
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

  // The player's own list of tribes dealt with this round (emptied by the round): one act of
  // the player per tribe and round.
  static bool IsInteracted(const std::string& partyId);
  // Adds the tribe to that list (no test for a duplicate).
  static void RegisteInteractionLable(const std::string& partyId);
  // How far apart two characters are on a scale of 100 that wraps round (0 and 100 are
  // neighbours): 0 to 50.
  static int GetCharactorGap(int a, int b);

  // The tribes' step of the weekly round (the map installs it on the round's step 4): every
  // living tribe takes its round (PartyData::PassOneRound), in the state's order; a dead tribe
  // is left as it is. `day` is not used.
  static void PassOneRound(int day);
};
