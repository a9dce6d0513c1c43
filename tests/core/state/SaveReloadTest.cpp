// A game stepped round by round gives the same state whether or not it was saved and loaded
// on the way.
#include <gtest/gtest.h>

#include "core/rules/BuildingType.h"
#include "core/services/Util.h"
#include "engine/serial/Nrbf.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

class SaveReload : public StateTest {
 protected:
  // The player's routine of one round, decided from the state alone: accept what is finished,
  // upgrade what rests, build on the next free tile every third round, demolish and damage now
  // and then; then the calendar and the items' weekly step.
  struct Hitter : MapItemData, IAttack {
    // A hitter lives on the stack for one Damage call and is not added to MapItemDatas, so it is
    // not among the items that Bytes() writes.
    Hitter() : MapItemData("infantry", 1500000099) { _partyId = "Party1"; }
    MapItem* Item() override { return nullptr; }
    int AttackValue() override { return 0; }
    int Range() override { return 1; }
    int FilterRange() override { return 0; }
    std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override { return nullptr; }
    DamagePackage DoAttack(Dot, IHealth*) override { return {}; }
  };

  // Choices depend only on the round number and the state, with no random source here, so two runs
  // over equal states can be compared byte for byte.
  void PlayRound(int round) {
    auto& items = GameManager::pdata->MapItemDatas;
    // The buildings are gathered first, so the steps below walk a fixed list even if one of them
    // changes MapItemDatas. A house placed later in this round is not in it.
    std::vector<std::shared_ptr<MapBuildingData>> buildings;
    for (const auto& r : items) {
      auto b = std::dynamic_pointer_cast<MapBuildingData>(r);
      if (b && !b->IsGarbage && !b->IsSide && !RecordKinds::IsTotem(*b)) buildings.push_back(b);
    }
    // The else-if chain gives each building at most one action a round: one accepted here waits at
    // least until the next round for an upgrade. Only even Mids upgrade, so house 100000002 can
    // and 100000001 cannot.
    for (const auto& b : buildings) {
      if (b->State == BuildingState::FilishBuilding) b->ExecuteFilishBuilding();
      else if (b->State == BuildingState::FilishUping) b->ExecuteFilishUping();
      else if (b->State == BuildingState::FilishSth) b->StartIdle(9999);
      else if (b->State == BuildingState::FinishCrash) b->ExecuteFinishCrash();
      else if (b->State == BuildingState::Idle && b->CanUping() && b->Mid % 2 == 0) b->StartUping(b->UpTime());
    }
    // The round picks the row and the prefab: round 3 tries row 3 with house1, round 6 row 6 with
    // shed. The break leaves one house at most, and a full row gives none.
    if (round % 3 == 0) {
      for (int x = 0; x < 8; ++x) {
        Dot tile(x, round % 8);
        if (!tile.CanGo()) continue;
        auto house = std::make_shared<HouseData>(round % 2 ? "house1" : "shed", GameManager::GetMid(BuildingType::House));
        house->TilePosition = tile;
        GameManager::SetBuilding(house, false);
        if (!GameManager::pdata->heros.empty() && GameManager::pdata->heros[0]->IsFree()) house->PutHeroIn(GameManager::pdata->heros[0]->OnlyId);
        house->StartBuilding();
        break;
      }
    }
    // The empty check also keeps the modulo from dividing by zero. In round 7 with four buildings,
    // 7 % 4 picks index 3.
    if (round % 7 == 0 && !buildings.empty()) buildings[round % buildings.size()]->StartCrash(2);
    if (round % 5 == 0 && buildings.size() > 1) {
      Hitter hitter;
      buildings[(round / 5) % buildings.size()]->Damage(&hitter, {});
    }
    // Troops come in rounds 11, 22 and 33 on x 31, 42 and 53, so one is placed before the save and
    // two after the load.
    if (round % 11 == 0) {
      auto troop = std::make_shared<SoilderItemData>("infantry", GameManager::GetMid(BuildingType::Movement));
      troop->TilePosition = Dot(20 + round, 1);
      GameManager::SetBuilding(troop, true);
    }
    TimeManager::PassOneWeek(1);
    GameManager::PassOneRound(1);
  }

  static std::vector<std::uint8_t> Bytes() {
    std::vector<std::uint8_t> bytes;
    // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(engine::serial::Write(GameManager::pdata, bytes));
    return bytes;
  }

  void BuildStart() {
    GameManager::Reset();
    GameManager::pdata = NewState("drama001");
    AddTotem(1, "Player", Dot(4, 4), 0, 8, 0, 8);
    AddTotem(2, "Party1", Dot(20, 20), 15, 25, 15, 25);
    AddBuilding<HouseData>("house1", 100000001, Dot(1, 1))->StartBuilding();
    AddBuilding<WareHouseData>("warehouse1", 200000001, Dot(2, 6))->StartWorking(4);
    AddBuilding<WallData>("wall1", 1600000001, Dot(7, 7));
    AddBuilding<HouseData>("house1", 100000002, Dot(18, 18))->StartIdle(3);
    AddHero("hero10000");
    normalDamage = 25;
    // Init comes last, once pdata holds every record; the loaded game below follows the same order
    // of Reset, assign, Init.
    GameManager::Init();
  }
};

TEST_F(SaveReload, TwentyRoundsThenSaveLoadAndTwentyMoreGiveTheSameBytes) {
  BuildStart();
  for (int round = 1; round <= 40; ++round) PlayRound(round);
  std::vector<std::uint8_t> straight = Bytes();
  std::vector<std::string> straightLines = buildLines;
  ASSERT_GT(GameManager::pdata->MapItemDatas.Count(), 8) << "the routine built something";

  // Both runs append to the same buildLines, so the first run's lines are copied and then cleared.
  // The second run's list carries on across the load.
  buildLines.clear();
  BuildStart();
  for (int round = 1; round <= 20; ++round) PlayRound(round);
  ASSERT_TRUE(Util::Save("kiva_1"));
  std::shared_ptr<PlayerData> loaded;
  ASSERT_TRUE(Util::Load("kiva_1", loaded));
  GameManager::Reset();
  GameManager::pdata = loaded;
  GameManager::Init();
  for (int round = 21; round <= 40; ++round) PlayRound(round);

  EXPECT_EQ(Bytes(), straight);
  EXPECT_EQ(buildLines, straightLines);
  // At four weeks a month, forty weeks are ten months: month 3 plus 10 is month 13, which is month
  // 1 of year 2.
  EXPECT_EQ(GameManager::pdata->gameTime.ToString(), "(2年1月1日)") << "forty weeks on from March";
}

}  // namespace
