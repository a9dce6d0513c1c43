#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/BookData.h"
#include "core/goods/SingleReward.h"
#include "core/relations/CardSkillData.h"
#include "core/relations/PartyOutsideSoilder.h"
#include "core/state/GameTime.h"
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
  // The tribe's round: its action points are full again (the player's too); then a computer
  // tribe makes its diplomatic choices, when the map lets the computer tribes act and the game
  // is no tutorial.
  void PassOneRound();
  // A computer tribe's diplomacy towards every other living tribe but the wild party.
  void DoFriendActivitive();
  // The decision towards one tribe: from year 2, month 3, week 1 on, whether to act at all, and
  // which act the score asks for (RelationHooks::doOneEvent).
  void HandleOneEnemyFriendValue(const PartyData& e);
  // Whether to act towards tribe `host` this round: one roll of [0, 100) against IdleChance.
  bool NeedDoIdle(const RelationshipData& r, const std::string& host) const;
  // The act score towards tribe `host`, 0 to 100: the relation bent by the other tribe's
  // character (the player's tribe counts as character 100).
  int CaculateDoValue(const RelationshipData& r, const std::string& host) const;

  // The chance (out of 100 rolls) of acting at relation f towards a tribe of character v: the
  // further from 50 either is, the likelier; a relation below 50 counts twice as much.
  static float IdleChance(int f, int v);
  // The score of relation f towards a tribe of character v (see CaculateDoValue).
  static int DoValue(int f, int v);
  // The first date on which the computer tribes act: year 2, month 3, week 1.
  static GameTime FirstActDate() { return GameTime(2, 3, 1, 0); }

  // Helpers of the mission lines' design (MissionLines.cpp): the action points full again, the
  // choice whether to act, and whether a stored line goes from `hostId` to `clientId`.
  void RecoverActiceValue() { ActiveValue = 100; }
  // The earlier name of NeedDoIdle.
  bool NeedDo(const RelationshipData& r, const std::string& host) const { return NeedDoIdle(r, host); }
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
