#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/BookData.h"
#include "core/goods/SingleReward.h"
#include "core/relations/CardSkillData.h"
#include "core/relations/PartyOutsideSoilder.h"
#include "core/state/WeaponData.h"
#include "engine/serial/Saved.h"

class HeroData;
class RelationshipData;
namespace KivaConfigReader {
class PartyConfig;
}

// A tribe; the player's is "Player". Its name, character and gift lists come from its
// PartyConfig row; the record keeps what changes in play.
class PartyData {
 public:
  KIVA_SAVED(PartyData);
  engine::serial::String PartyId;
  bool _isDead = false;
  int ActiveValue = 0;
  engine::serial::List<engine::serial::String> _interactedPartyId;
  engine::serial::List<std::shared_ptr<WeaponData>> _weapons;
  engine::serial::List<std::shared_ptr<BookData>> _books;
  engine::serial::List<std::shared_ptr<CardSkillData>> cards;
  int MilitaryValue = 0;
  int Lv = 0;
  engine::serial::List<PartyOutsideSoilder> _outsideSoilders;

  PartyData() = default;
  explicit PartyData(std::string pid) : PartyId(std::move(pid)) {}

  // Lost its last totem; a dead tribe stays in the state.
  bool IsDead() const { return _isDead; }
  void IsDead(bool dead) { _isDead = dead; }
  // The lists, created empty on first use.
  engine::serial::List<engine::serial::String>& InteractedPartyIds() { return _interactedPartyId.EnsureCreated(); }
  engine::serial::List<std::shared_ptr<WeaponData>>& Weapons() { return _weapons.EnsureCreated(); }
  void Weapons(engine::serial::List<std::shared_ptr<WeaponData>> w) { _weapons = std::move(w); }
  engine::serial::List<std::shared_ptr<BookData>>& Books() { return _books.EnsureCreated(); }
  void Books(engine::serial::List<std::shared_ptr<BookData>> b) { _books = std::move(b); }
  engine::serial::List<PartyOutsideSoilder>& OutsideSoilders() { return _outsideSoilders.EnsureCreated(); }

  // The tribe's PartyConfig row; none when the table lacks it ("找不到partyid：" + id logged).
  std::shared_ptr<const KivaConfigReader::PartyConfig> Config() const;
  // Values of that row; empty or 0 without one.
  std::string Name() const;
  std::string Introduction() const;
  int CharacterValue() const;
  int CharactorActiveValue() const;
  // The gift the tribe gives, and the gift it wants.
  std::vector<SingleReward> FavorGiving() const;
  std::vector<SingleReward> FavorNeed() const;
  int ActiveMaxValue() const { return 100; }
  // The picture id of the tribe's messages.
  std::string Reporter() const { return "cm"; }

  // The relations already made that involve this tribe, in the state's order.
  std::vector<std::shared_ptr<RelationshipData>> Relationships() const;
  // The tribe's heroes, in the state's order.
  std::vector<std::shared_ptr<HeroData>> Heros() const;
  void AddOutsideSoilder(PartyOutsideSoilder d) { OutsideSoilders().Add(d); }
  // Removes the first entry of that troop; nothing when it is not listed.
  void RemoveOutsideSoilder(int soilderMid);
  // The tribe's round: its action points are full again (the player's too).
  void PassOneRound();

  // Helpers of the mission lines (MissionLines.cpp): the action points full again, and whether
  // a stored line goes from `hostId` to `clientId`.
  void RecoverActiceValue() { ActiveValue = 100; }
  bool IsContainEventBetweenTwoParty(const std::string& hostId, const std::string& clientId) const;

  template <class V>
  void Members(V& v) {
    v("PartyId", PartyId);
    v("_isDead", _isDead);
    v("ActiveValue", ActiveValue);
    v("_interactedPartyId", _interactedPartyId);
    v("_weapons", _weapons);
    v("_books", _books);
    v("cards", cards);
    v("MilitaryValue", MilitaryValue);
    v("Lv", Lv);
    v("_outsideSoilders", _outsideSoilders);
  }
};
