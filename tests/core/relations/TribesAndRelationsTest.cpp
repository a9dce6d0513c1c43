/*
 * Checks the tribes' records and the lookups over them, all reading the shared state in
 * GameManager::pdata. Relations are made on first request and then found again from either side,
 * while a tribe's own list shows just those already made. Lookups of a tribe, treasure or book
 * that is not there give null and log an error instead of throwing. The remaining tests cover the
 * table values behind a tribe and its list of outside troops.
 */
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/goods/BookData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"

namespace {

using Tribes = tribetest::TribeWorld;

TEST_F(Tribes, ARelationIsOneRecordWhicheverWayThePairIsAskedFor) {
  // A reference to the live list, so each later size shows what the calls in between have added.
  auto& relations = GameManager::pdata->_relations;
  EXPECT_EQ(relations.size(), 0u);
  auto ab = GameManager::GetRelationship("Player", "Party1");
  auto ba = GameManager::GetRelationship("Party1", "Player");
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(relations.size(), 1u);
  // PartyA is the tribe named first in the request that made the record; asking the other way
  // round later does not swap the sides.
  EXPECT_EQ(ab->PartyA, "Player");
  EXPECT_EQ(ab->friendValue(), 80);
  EXPECT_FALSE(ab->isBrother || ab->isOvercome || ab->beOvercome);
  // A tribe with itself, or with the wild party, is made like any other pair.
  GameManager::GetRelationship("Wild", "Wild");
  GameManager::GetRelationship("Wild", "Player");
  // The three are Player with Party1, Wild with Wild, and Wild with Player.
  EXPECT_EQ(relations.size(), 3u);
}

TEST_F(Tribes, FriendshipIsClampedToZeroToHundred) {
  struct Case {
    int set, stored;
  };
  for (Case c : {Case{130, 100}, Case{-5, 0}, Case{100, 100}, Case{0, 0}, Case{57, 57}}) {
    RelationshipData r("A", "B");
    r.friendValue(c.set);
    EXPECT_EQ(r.friendValue(), c.stored) << c.set;
  }
}

TEST_F(Tribes, RelationshipsListOnlyRelationsAlreadyMade) {
  auto party1 = Party("Party1");
  EXPECT_TRUE(party1->Relationships().empty());
  EXPECT_EQ(EnemyManager::GetEnemyRelationshipToMe("Party1"), 80);  // asking makes it
  ASSERT_EQ(party1->Relationships().size(), 1u);
  GameManager::GetRelationship("Party1", "Wild");
  // Party1 has no part in this relation, so it must not appear in the list below.
  GameManager::GetRelationship("Player", "Wild");
  auto listed = party1->Relationships();
  ASSERT_EQ(listed.size(), 2u);
  // The list keeps the order in which the relations were made.
  EXPECT_TRUE(listed[0]->Contain("Player"));
  EXPECT_TRUE(listed[1]->Contain("Wild"));
}

TEST_F(Tribes, LookupsOfTribesHeroesTreasuresAndBooks) {
  EXPECT_EQ(EnemyManager::GetMe(), Party("Player"));
  EXPECT_EQ(EnemyManager::GetParty("Nobody"), nullptr);
  EXPECT_TRUE(AnyErrorContains("pdata找不到势力：Nobody"));

  AddHero("h110000", "h1", "Party1", 700000001);  // busy
  // The busy hero was added before this one, so simply returning the tribe's first hero would fail
  // the check below.
  auto freeMinus = AddHero("h110001", "h1", "Party1", -1);
  AddHero("h110002", "h1", "Party1", 0);
  AddHero("h910000", "h9", "Player", 0);
  EXPECT_EQ(EnemyManager::GetPartyAllHero("Party1").size(), 3u);
  EXPECT_EQ(Party("Party1")->Heros().size(), 3u);
  std::shared_ptr<HeroData> idle;
  ASSERT_TRUE(EnemyManager::TryGetIdleHero("Party1", idle));
  EXPECT_EQ(idle, freeMinus);  // -1 counts as free, and it comes first
  EXPECT_FALSE(EnemyManager::TryGetIdleHero("Wild", idle));
  // A failed search also clears the result, so the hero found by the call before does not linger
  // in it.
  EXPECT_EQ(idle, nullptr);

  auto w = std::make_shared<WeaponData>();
  w->WeaponId = "axe";
  w->OnlyId = "axe1";
  Party("Party1")->Weapons().Add(w);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe1"), w);
  // The search stays within the named tribe: the axe exists, but Party1 holds it.
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Player", "axe1"), nullptr);
  EXPECT_TRUE(AnyErrorContains("找不到宝物Player :[axe1]"));

  Party("Player")->Books().Add(std::make_shared<BookData>("book1", 2));
  Party("Player")->Books().Add(std::make_shared<BookData>("book1", 5));
  // Two entries of one book are neither merged nor summed: the first answers with 2, not 7.
  EXPECT_EQ(EnemyManager::GetBook("Player", "book1")->Count, 2);
  EXPECT_EQ(EnemyManager::GetBook("Player", "book2"), nullptr);
  EXPECT_TRUE(AnyErrorContains("找不到书籍Player :[book2]"));
}

// The treasure lookup answers as a walk over the tribe's list would, however the list changed
// since the last look: added, removed, replaced, renamed in place, or a new list.
TEST_F(Tribes, TreasureLookupsFollowTheListsChanges) {
  auto Make = [](const std::string& onlyId) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = "axe";
    w->OnlyId = onlyId;
    return w;
  };
  // The edits below go straight into the tribe's list through this reference, with no call that
  // tells the lookup about them.
  auto& list = Party("Party1")->Weapons();
  auto a = Make("axe1"), b = Make("axe2"), twin = Make("axe2");
  list.Add(a);
  list.Add(b);
  list.Add(twin);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe2"), b) << "the first of two with one id";
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe1"), a);
  list.Remove(a);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe1"), nullptr);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe2"), b);
  list.Remove(b);
  // The twin was hidden behind b while both were listed and takes over once b is gone.
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe2"), twin);
  // Neither the list's length nor its pointers change here, so a remembered answer has to be
  // checked against the treasure's present id.
  twin->OnlyId = "axe9";
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe2"), nullptr);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe9"), twin);
  auto c = Make("axe9");
  // Only the twin is left, at index 0. The new treasure has the same id and the length stays 1, so
  // only the object itself tells the two apart.
  list.Items()[0] = c;
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe9"), c);
  // The whole list is exchanged, so answers remembered from the old one must not survive.
  Party("Party1")->Weapons(engine::serial::List<std::shared_ptr<WeaponData>>{Make("axe3")});
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe9"), nullptr);
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Party1", "axe3")->OnlyId, "axe3");
  // A tribe without a treasure list is asked without being given one.
  EXPECT_EQ(EnemyManager::GetOnlyWeapon("Player", "axe3"), nullptr);
  // The field is read directly so that the check does not go through Weapons() itself.
  EXPECT_TRUE(Party("Player")->_weapons.IsNull());
}

TEST_F(Tribes, ATribesTableValuesAndAMissingRow) {
  auto party1 = Party("Party1");
  EXPECT_EQ(party1->Name(), "赤岩部落");
  EXPECT_EQ(party1->CharacterValue(), 20);
  EXPECT_EQ(Text(party1->FavorGiving()), "[wood:100][stone:100]");
  EXPECT_EQ(Text(party1->FavorNeed()), "[coin:200]");
  EXPECT_EQ(party1->ActiveMaxValue(), 100);
  EXPECT_EQ(party1->Reporter(), "cm");

  // A tribe without a table row can still be built. Its getters answer with empty values and log
  // the id.
  PartyData ghost("Ghost");
  EXPECT_EQ(ghost.Name(), "");
  EXPECT_TRUE(ghost.FavorNeed().empty());
  EXPECT_TRUE(AnyErrorContains("找不到partyid：Ghost"));
}

TEST_F(Tribes, OutsideTroopsAreRemovedByTroopOnly) {
  PartyData p("Party1");
  EXPECT_TRUE(p._outsideSoilders.IsNull());
  // Removing must cope with a list that is still null.
  p.RemoveOutsideSoilder(5);  // nothing listed: nothing changes
  EXPECT_TRUE(p.OutsideSoilders().empty());
  p.AddOutsideSoilder(PartyOutsideSoilder(5, 1, 2));
  p.AddOutsideSoilder(PartyOutsideSoilder(6, 1, 3));
  // Troop 5 is listed twice with different other values, which shows below that one removal takes
  // off the first match and leaves the second.
  p.AddOutsideSoilder(PartyOutsideSoilder(5, 9, 9));
  p.RemoveOutsideSoilder(7);
  EXPECT_EQ(p.OutsideSoilders().size(), 3u);
  p.RemoveOutsideSoilder(5);
  ASSERT_EQ(p.OutsideSoilders().size(), 2u);
  EXPECT_TRUE(p.OutsideSoilders()[0].Equals(PartyOutsideSoilder(6, 1, 3)));
  EXPECT_TRUE(p.OutsideSoilders()[1].Equals(PartyOutsideSoilder(5, 9, 9)));
}

}  // namespace
