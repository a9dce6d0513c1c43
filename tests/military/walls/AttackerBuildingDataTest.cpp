// A watch tower's round gathers the targets in its reach and strikes none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/Nrbf.h"
#include "tests/military/troop/TroopWorld.h"

namespace {

using troopworld::TroopWorld;

// Places a tower with a reach of 3 tiles, checks which items AroundHealth returns, then plays
// rounds to show that having targets leads to no hit. Targets are picked by whether they are the
// player's, whoever owns the tower. Heroes must be added before their troops, because Troop looks
// its hero up and writes the troop's map id into it.
class AttackerBuildingDataTest : public TroopWorld {
 protected:
  // The map id is fixed, so a test can hold one tower, and the replayed states find it again by
  // that number.
  std::shared_ptr<AttackerBuildingData> Tower(const std::string& party, Dot tile) {
    auto t = std::make_shared<AttackerBuildingData>("tower1", 800000001);
    t->TilePosition = tile;
    t->_partyId = party;
    t->Lv = 1;
    t->FinishTime = 9999;
    GameManager::SetBuilding(t, false);
    return t;
  }
  // The list holds IHealth pointers, so the item is cast to that type before the addresses are
  // compared.
  static bool Holds(const std::vector<IHealth*>& list, const std::shared_ptr<MapItemData>& item) {
    return std::find(list.begin(), list.end(), dynamic_cast<IHealth*>(item.get())) != list.end();
  }
};

TEST_F(AttackerBuildingDataTest, TheTargetsAreEverythingInReachNotOfThePlayer) {
  stateworld::AddHero("e1", "h1", "Party1");
  stateworld::AddHero("e2", "h1", "Party1");
  stateworld::AddHero("p1", "h1", "Player");
  auto tower = Tower("Party1", Dot(10, 10));
  auto enemy = Troop(600000001, "Party1", Dot(11, 10), 30, "e1");
  auto far = Troop(600000002, "Party1", Dot(10, 16), 30, "e2");
  auto mine = Troop(600000003, "Player", Dot(9, 10), 30, "p1");
  auto barracks = Barracks(700000001, Dot(10, 13), 10, 0);
  // The Barracks helper sets no owner, so the test names one itself.
  barracks->_partyId = "Party1";

  const std::vector<IHealth*> targets = tower->AroundHealth();
  EXPECT_TRUE(Holds(targets, enemy));
  EXPECT_TRUE(Holds(targets, barracks)) << "three steps away, the end of its reach";
  EXPECT_FALSE(Holds(targets, far)) << "six steps away";
  EXPECT_FALSE(Holds(targets, mine)) << "the player's troop";
  EXPECT_FALSE(Holds(targets, tower)) << "not its own tile";
}

// The tower's round is the common building round and nothing more: the same state played with
// the plain building round gives the same bytes.
TEST_F(AttackerBuildingDataTest, TheRoundChangesNothingWithTargetsInReach) {
  stateworld::AddHero("e1", "h1", "Party1");
  stateworld::AddHero("e2", "h2", "Party1");
  auto tower = Tower("Player", Dot(10, 10));
  tower->wasDamage = true;  // so that the common round has something to do
  Troop(600000001, "Party1", Dot(11, 10), 80, "e1");
  Troop(600000002, "Party1", Dot(10, 12), 50, "e2");
  // Both troops stand in reach, at one and two steps. Without targets the comparison below would
  // prove nothing.
  ASSERT_EQ(tower->AroundHealth().size(), 2u);
  std::vector<std::uint8_t> start;
  ASSERT_TRUE(engine::serial::Write(GameManager::pdata, start));

  // Each run reads its own state from the same bytes. Init follows the swap of pdata so that
  // lookups find the new objects.
  auto play = [&](bool asTower) {
    std::shared_ptr<PlayerData> state;
    EXPECT_TRUE(engine::serial::Read(std::span<const std::uint8_t>(start), "start", state));
    GameManager::pdata = state;
    GameManager::Init();
    auto t = GameManager::GetItemData<AttackerBuildingData>(800000001);
    for (int round = 0; round < 3; ++round) {
      if (asTower) {
        t->PassOneRound();
      } else {
        // The qualified name bypasses the virtual call, so the tower's own override does not run.
        t->MapBuildingData::PassOneRound();
      }
    }
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(engine::serial::Write(GameManager::pdata, out));
    return out;
  };
  const auto plain = play(false);
  // The tower run comes last, so the health checks below read the state it left behind.
  const auto towered = play(true);
  EXPECT_EQ(towered, plain) << "no hit and nothing else beyond the building round";
  EXPECT_TRUE(movementDamage.empty());
  EXPECT_EQ(GameManager::GetItemData<SoilderItemData>(600000001)->CurrentHp(), 80);
  EXPECT_EQ(GameManager::GetItemData<SoilderItemData>(600000002)->CurrentHp(), 50);
}

}  // namespace
