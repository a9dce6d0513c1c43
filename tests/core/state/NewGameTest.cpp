// A new game from a scenario file, and what a save taken in mid-round brings back.
#include <gtest/gtest.h>

#include <fstream>

#include "core/rules/BuildingType.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "engine/serial/Nrbf.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;

namespace {

// Checks the path from a scenario file to a running game and through a save back into one. The
// helpers build a small DramaData and write it to the test's resource folder, where
// GameManager::LoadDramaData turns it into a PlayerData. Tests that go on to play put that result
// in GameManager::pdata and call Init before they ask for ids, step rounds or remove buildings.
// Util::Save and Util::Load then show which state survives.
class NewGame : public StateTest {
 protected:
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be loaded at once. A failed ASSERT leaves only this helper, not the calling test.
  void WriteDrama(const std::string& id, const std::shared_ptr<DramaData>& drama) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::serial::Write(drama, bytes));
    std::ofstream(root / "res" / "Dramas" / id, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Mixes data a new game takes over (map records, roads, blocked tiles, parties, heroes) with
  // data it must drop: the date, the relation, and the counter at 77. Tile (7, 7) is listed twice
  // to exercise the removal of duplicates.
  static std::shared_ptr<DramaData> SmallDrama() {
    auto d = std::make_shared<DramaData>();
    d->SaveFileName = "editor";
    d->gameTime = GameTime(9, 9, 1, 1);
    auto totem = std::make_shared<TotemData>("totem1", 1);
    totem->TilePosition = Dot(5, 5);
    totem->_partyId = "Player";
    totem->_affectArea = engine::serial::List<Dot>{Dot(4, 4), Dot(4, 5), Dot(5, 4), Dot(5, 5)};
    d->MapItemDatas.Add(totem);
    auto house = std::make_shared<HouseData>("house1", 100000001);
    house->TilePosition = Dot(4, 4);
    d->MapItemDatas.Add(house);
    d->Roads = engine::serial::List<Dot>{Dot(1, 1), Dot(1, 2)};
    d->BanDots = engine::serial::List<Dot>{Dot(7, 7), Dot(8, 8), Dot(7, 7)};
    d->Parties.Add(std::make_shared<PartyData>("Player"));
    auto hero = std::make_shared<HeroData>();
    hero->OnlyId = "h110000";
    d->heros.Add(hero);
    d->relations.Add(std::make_shared<RelationshipData>());
    d->CurrentMid = 500;
    d->IdSpwaner.Add(std::make_shared<IdCounter>("House", 77));
    return d;
  }
};

TEST_F(NewGame, CopiesTheScenarioWorldAndNothingElse) {
  WriteDrama("testdrama", SmallDrama());
  std::string error;
  auto pd = GameManager::LoadDramaData("testdrama", 3, &error);
  ASSERT_TRUE(pd) << error;
  EXPECT_EQ(std::string(pd->CurrentDramaId), "testdrama");
  // The save name is built from the slot number passed to LoadDramaData, not from the scenario's
  // own "editor".
  EXPECT_EQ(std::string(pd->SaveFileName), "kiva_3");
  EXPECT_EQ(pd->MapItemDatas.Count(), 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<TotemData>(pd->MapItemDatas[0])) << "records keep their class";
  EXPECT_EQ(pd->Roads.Count(), 2);
  EXPECT_EQ(pd->heros.Count(), 1);
  EXPECT_EQ(pd->Parties.Count(), 1);
  ASSERT_EQ(pd->BanDots.Count(), 2) << "a blocked tile listed twice is kept once";
  EXPECT_EQ(pd->BanDots.Items()[0], Dot(7, 7));
  EXPECT_EQ(pd->BanDots.Items()[1], Dot(8, 8));
  // Date, relations and counters of the scenario are not the new game's.
  EXPECT_EQ(pd->gameTime.year, 0);
  EXPECT_TRUE(pd->_relations.IsNull());
  EXPECT_TRUE(pd->_idSpwaner.IsNull());
  EXPECT_EQ(pd->SearchingLastTime, 0);
  EXPECT_TRUE(pd->bgmSwitch);
  EXPECT_TRUE(pd->PlayerTribeId.IsNull()) << "the caller sets the tribe";
}

TEST_F(NewGame, TwoGamesFromOneScenarioShareNothing) {
  WriteDrama("testdrama", SmallDrama());
  auto first = GameManager::LoadDramaData("testdrama", 1);
  auto second = GameManager::LoadDramaData("testdrama", 2);
  ASSERT_TRUE(first && second);
  // Changes one record in place, then a list inside a record, then a list of the game itself, so
  // that sharing at any of these depths would show up in the second game.
  first->MapItemDatas[1]->TilePosition = Dot(0, 0);
  std::static_pointer_cast<TotemData>(first->MapItemDatas[0])->_affectArea.Add(Dot(9, 9));
  first->Roads.Add(Dot(3, 3));
  EXPECT_EQ(second->MapItemDatas[1]->TilePosition, Dot(4, 4));
  EXPECT_EQ(std::static_pointer_cast<TotemData>(second->MapItemDatas[0])->_affectArea.Count(), 4);
  EXPECT_EQ(second->Roads.Count(), 2);
}

TEST_F(NewGame, AMissingOrUnreadableScenarioIsReportedToTheCaller) {
  std::string error;
  EXPECT_EQ(GameManager::GetDrama("nosuch"), nullptr);
  EXPECT_EQ(GameManager::LoadDramaData("nosuch", 1, &error), nullptr);
  EXPECT_NE(error.find("Dramas/nosuch"), std::string::npos) << error;

  std::ofstream(root / "res" / "Dramas" / "broken", std::ios::binary) << "not a record graph";
  // Emptied so that the next check cannot pass on text left by the previous failure.
  error.clear();
  EXPECT_EQ(GameManager::LoadDramaData("broken", 1, &error), nullptr);
  EXPECT_NE(error.find("Dramas/broken"), std::string::npos) << error;
  EXPECT_EQ(GameManager::LoadDramaData("../escape", 1, &error), nullptr);
}

TEST_F(NewGame, AStartedGameSteppedAndSavedLoadsBackTheSame) {
  WriteDrama("testdrama", SmallDrama());
  GameManager::pdata = GameManager::LoadDramaData("testdrama", 1);
  ASSERT_TRUE(GameManager::pdata);
  GameManager::pdata->PlayerTribeId = "Player";
  GameManager::Init();
  // The scenario's counter at 77 was not taken over, so counting starts afresh: 1 belongs to the
  // scenario's house, which gives 2.
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100000002);
  GameManager::PassOneRound(1);
  ASSERT_TRUE(Util::Save("kiva_1"));
  std::shared_ptr<PlayerData> loaded;
  ASSERT_TRUE(Util::Load("kiva_1", loaded));
  EXPECT_EQ(loaded->SearchingLastTime, 3);
  // Only the House counter started by the GetMid call above is in the save.
  ASSERT_EQ(loaded->_idSpwaner.Count(), 1);
  EXPECT_EQ(loaded->_idSpwaner[0]->NowCount, 2);
}

// A save taken in mid-round holds records flagged as removed. Back in the game they must not
// hide the live records that took their tile or their id.
TEST_F(NewGame, GarbageBroughtBackByASaveDoesNotShadowLiveRecords) {
  AddTotem(1, "Player", Dot(9, 9), 0, 9, 0, 9);
  AddBuilding<HouseData>("house1", 100000001, Dot(2, 2));
  AddBuilding<HouseData>("house1", 100000002, Dot(3, 3));
  GameManager::Init();
  GameManager::CrashBuilding(100000001);  // demolished; the round has not dropped it yet
  // The demolished house still sits in the list, so 1 and 2 are both skipped and the new id ends
  // in 3.
  int mid = GameManager::GetMid(BuildingType::House);
  EXPECT_EQ(mid, 100000003);
  auto rebuilt = std::make_shared<HouseData>("house1", mid);
  rebuilt->TilePosition = Dot(2, 2);
  ASSERT_TRUE(GameManager::SetBuilding(rebuilt, false));
  // An older save may even hold a live record under a garbage record's id.
  GameManager::CrashBuilding(100000002);
  // Built with a fixed id instead of one from GetMid, which would never repeat an id still in the
  // list.
  auto sameId = std::make_shared<HouseData>("house1", 100000002);
  sameId->TilePosition = Dot(6, 6);
  ASSERT_TRUE(GameManager::SetBuilding(sameId, false));
  ASSERT_TRUE(Util::Save("kiva_1"));  // the back-to-menu save

  std::shared_ptr<PlayerData> loaded;
  ASSERT_TRUE(Util::Load("kiva_1", loaded));
  // Reset comes before the loaded data is put in place and Init after it, so the lookups below
  // answer from the loaded records and not from the game just played.
  GameManager::Reset();
  GameManager::pdata = loaded;
  GameManager::Init();
  auto liveOnTile = OnTile(Dot(2, 2));
  ASSERT_TRUE(liveOnTile);
  EXPECT_EQ(liveOnTile->Mid, mid);
  ASSERT_TRUE(ById(100000002));
  EXPECT_EQ(ById(100000002)->TilePosition, Dot(6, 6));
  EXPECT_TRUE(Lists(1, liveOnTile));
  // Only the removed house stood on this tile, so nothing may be found there.
  EXPECT_EQ(OnTile(Dot(3, 3)), nullptr);
  // Removing the old record again leaves the new one alone.
  GameManager::CrashBuilding(100000001);
  // The old record and the rebuilt house share tile (2, 2) but not an id, so a removal that
  // cleared the tile without checking who holds it would fail here.
  EXPECT_EQ(OnTile(Dot(2, 2)), liveOnTile);
  EXPECT_FALSE(liveOnTile->IsGarbage);
  // A counter starting over skips the ids of the garbage still in the list as well as the live ones.
  GameManager::pdata->_idSpwaner.Reset();
  // The list still holds 1 and 2 as garbage, 2 again as a live record, and 3 as the rebuilt house,
  // so 4 is the first free number.
  EXPECT_EQ(GameManager::GetMid(BuildingType::House), 100000004);
  GameManager::PassOneRound(1);
  // Five records were in the list. The round drops the two flagged ones and leaves the totem, the
  // rebuilt house and the live house that reuses id 100000002.
  EXPECT_EQ(GameManager::pdata->MapItemDatas.Count(), 3);
}

}  // namespace
