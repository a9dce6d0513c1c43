// The computer tribes send a barracks' slots out: one troop a slot, each led by a free hero of
// the tribe, until the ordered soldiers are out; nothing leaves with every exit taken, and a
// troop is placed on the barracks' tile only while no other unit stands there.
#include <gtest/gtest.h>

#include "core/relations/PartyData.h"
#include "military/barracks/BarracksWorld.h"

namespace {

using barracksworld::BarracksWorld;

class BarracksSendOut : public BarracksWorld {
 protected:
  std::shared_ptr<SoilderHouseData> house;

  // Party1's barracks at (50, 10): slot 1 of 30 and slot 2 of 20 infantry, slot 3 empty.
  void SetUp() override {
    BarracksWorld::SetUp();
    house = Barracks(700000001, Dot(50, 10), 30, 20);
  }

  // Stands in for the troops' walk: the redraw of the barracks after a send-out finds the
  // troop gone from its tile, as its order takes it at once.
  void TroopsWalkOff() {
    liveViews.push_back(house->Mid);
    StateHooks::rebindView = [this](MapItem&, MapItemData& record) {
      if (record.Mid != house->Mid) return;
      auto on = Mover(house->TilePosition);
      if (!on) return;
      const Dot away(on->Mid % 40 + 41, 18);
      GameManager::RemoveMovementDotData(house->TilePosition);
      on->TilePosition = away;
      GameManager::SetMovementDotData(away, on);
    };
  }

  std::vector<std::shared_ptr<SoilderItemData>> TroopsOut() {
    std::vector<std::shared_ptr<SoilderItemData>> out;
    for (const auto& o : stateworld::Party("Party1")->OutsideSoilders()) {
      if (auto t = GameManager::GetItemData<SoilderItemData>(o.SoilderMid)) out.push_back(t);
    }
    return out;
  }
};

TEST_F(BarracksSendOut, AllExitsTakenSendsNothing) {
  Hero("p1", "h1", "Party1");
  Hero("p2", "h1", "Party1");
  int mid = 400000001;
  for (const Dot& d : Dot::GetBuildingAround(house->TilePosition, 1, 4, false)) {
    auto block = std::make_shared<MapBuildingData>("store1", mid++, d, 1);
    GameManager::SetBuilding(block, false);
  }
  EXPECT_EQ(house->GoAttack(2, 50), 0);
  EXPECT_EQ(house->GoPlunder(2, 50), 0);
  house->GoDefence(2, 50);
  EXPECT_EQ(house->TotalSoilderCount(), 50);
  EXPECT_TRUE(TroopsOut().empty());
}

TEST_F(BarracksSendOut, EachSlotLeavesWithItsOwnFreeHeroUntilTheOrderIsCovered) {
  struct Case {
    const char* what;
    int heroes, order;
    int result, left1, left2;
  } cases[] = {
      {"two heroes: both slots leave", 2, 50, 0, 0, 0},
      {"one hero: only slot 1 leaves", 1, 50, 20, 0, 20},
      {"slot 1 covers a small order", 2, 25, -5, 0, 20},
      {"no free hero: everyone stays", 0, 50, 50, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::pdata->heros.Clear();
    for (int i = 0; i < c.heroes; ++i) Hero("p" + std::to_string(i), "h1", "Party1");
    house->dot1->CurrentSoilderCount = 30;
    house->dot2->CurrentSoilderCount = 20;
    TroopsWalkOff();
    EXPECT_EQ(house->GoAttack(1, c.order), c.result);
    EXPECT_EQ(house->dot1->CurrentSoilderCount, c.left1);
    EXPECT_EQ(house->dot2->CurrentSoilderCount, c.left2);
    for (const auto& t : TroopsOut()) GameManager::CrashMovement(t->Mid);
    stateworld::Party("Party1")->OutsideSoilders().Clear();
  }
}

TEST_F(BarracksSendOut, ASentSlotBecomesATroopWithItsOrder) {
  auto recruiter = Hero("p0", "h1", "Party1");
  auto hero = Hero("p1", "h1", "Party1");
  house->Dot1().OpenHire("p0");
  TroopsWalkOff();
  EXPECT_EQ(house->GoAttack(1, 30), 0);
  auto out = TroopsOut();
  ASSERT_EQ(out.size(), 1u);
  const auto& t = out[0];
  EXPECT_EQ(t->PrefabId, "infantry");
  EXPECT_EQ(t->CurrentHp(), 30);
  EXPECT_EQ(t->SoilderType, HeroType::infantry);
  EXPECT_EQ(t->PartyId(), "Party1");
  EXPECT_EQ(t->HeroOnlyId, "p1");
  EXPECT_EQ(hero->LocalMid, t->Mid);
  EXPECT_EQ(t->BelongSoilderHouseMid, house->Mid);
  EXPECT_EQ(t->MissionType, SoilderMissionType::Attack);
  EXPECT_EQ(t->DelegateType, SoilderDelegateType::KillItem);
  EXPECT_EQ(t->DelegateMid, 1);
  EXPECT_FALSE(house->dot1->IsOnHiring);
  EXPECT_TRUE(recruiter->IsFree()) << "recruiting stopped as the slot left";
  EXPECT_EQ(house->dot1->OutSidleSoilderMid, t->Mid);
  const auto& entry = stateworld::Party("Party1")->OutsideSoilders()[0];
  EXPECT_EQ(entry.BelongTotemMid, 2);
  EXPECT_EQ(entry.TargetTotemMid, 1);

  // A defence troop of its own totem goes for the weakest intruder in the totem's area.
  Hero("p9", "h1", "Player");
  auto intruder = Troop(1500000009, "Player", Dot(45, 15), 5, "p9");
  house->GoDefence(2, 20);
  out = TroopsOut();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]->MissionType, SoilderMissionType::Defence);
  EXPECT_EQ(out[1]->OriginTotemMid, 2);
  EXPECT_EQ(out[1]->DelegateType, SoilderDelegateType::KillItem);
  EXPECT_EQ(out[1]->DelegateMid, intruder->Mid);
  EXPECT_EQ(house->dot2->CurrentSoilderCount, 0);
}

// A troop whose order sends it straight back (a defence with no intruder about, an attack on a
// totem of its own tribe) re-enters its barracks at once: every slot keeps its soldiers and
// every hero is free again.
TEST_F(BarracksSendOut, ATroopSentStraightHomeKeepsItsSoldiers) {
  auto h1 = Hero("p1", "h1", "Party1");
  auto h2 = Hero("p2", "h1", "Party1");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round ? "attack on its own totem" : "defence with nobody about");
    if (round) {
      house->GoAttack(2, 50);
    } else {
      house->GoDefence(2, 50);
    }
    EXPECT_EQ(house->dot1->CurrentSoilderCount, 30);
    EXPECT_EQ(house->dot2->CurrentSoilderCount, 20);
    EXPECT_TRUE(TroopsOut().empty());
    EXPECT_FALSE(Mover(house->TilePosition)) << "nobody is left standing on the barracks";
    EXPECT_TRUE(h1->IsFree());
    EXPECT_TRUE(h2->IsFree());
  }
}

TEST_F(BarracksSendOut, AUnitOnTheBarracksTileKeepsEverySlotHome) {
  Hero("p1", "h1", "Party1");
  Hero("p2", "h1", "Party1");
  auto guest = Troop(1500000001, "Party1", house->TilePosition, 5, "p2");
  EXPECT_EQ(house->GoPlunder(1, 50), 50);
  EXPECT_EQ(house->TotalSoilderCount(), 50);
  EXPECT_TRUE(TroopsOut().empty());
  EXPECT_EQ(Mover(house->TilePosition), guest) << "the unit there stays found on its tile";
  EXPECT_FALSE(GameManager::GetHero("p1")->LocalMid) << "no hero was taken";
}

}  // namespace
