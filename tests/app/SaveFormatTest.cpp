// The save format over the whole record graph of a game: every saved class of every layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/services/Util.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"

namespace serial = engine::serial;
using namespace savefixture;

namespace {

using savebytes::Bytes;
using savebytes::ReadBack;

class SaveFormat : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tribes::RegisterSavedClasses(); }
};

}  // namespace

TEST_F(SaveFormat, PlayerDataWritesBackByteForByte) {
  auto pd = MakePlayerData();
  auto a = Bytes(pd);
  auto back = ReadBack<std::shared_ptr<PlayerData>>(a);
  ASSERT_TRUE(back);
  EXPECT_EQ(serial::Dump(pd), serial::Dump(back));
  EXPECT_EQ(a, Bytes(back));
}

TEST_F(SaveFormat, MapItemsKeepTheirClassThroughAFile) {
  auto pd = MakePlayerData();
  auto back = ReadBack<std::shared_ptr<PlayerData>>(Bytes(pd));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->MapItemDatas.size(), pd->MapItemDatas.size());
  for (std::size_t i = 0; i < pd->MapItemDatas.size(); ++i) {
    EXPECT_EQ(typeid(*back->MapItemDatas[i]).name(), typeid(*pd->MapItemDatas[i]).name()) << i;
  }
  // Recipes keep their subclass under the base-typed member, and a BookData its class in a
  // list of GoodsData.
  auto field = std::dynamic_pointer_cast<FieldData>(back->MapItemDatas[6]);
  ASSERT_TRUE(field);
  EXPECT_TRUE(std::dynamic_pointer_cast<PlantData>(field->currentProduction));
  auto wh = std::dynamic_pointer_cast<WareHouseData>(back->MapItemDatas[3]);
  ASSERT_TRUE(wh);
  EXPECT_TRUE(std::dynamic_pointer_cast<BookData>(wh->goods[2]));
}

TEST_F(SaveFormat, NullAndEmptyListsStayDistinctAndSharedListsStayShared) {
  auto back = ReadBack<std::shared_ptr<PlayerData>>(Bytes(MakePlayerData()));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->technologyHouse.IsNull());
  EXPECT_FALSE(back->_usedCodes.IsNull());
  EXPECT_EQ(back->_usedCodes.size(), 0u);
  auto tree = std::dynamic_pointer_cast<AssetMonoData>(back->MapItemDatas[13]);
  auto stone = std::dynamic_pointer_cast<AssetMonoData>(back->MapItemDatas[14]);
  ASSERT_TRUE(tree && stone);
  EXPECT_TRUE(SameObject(tree->_assetNow, tree->_accumulationAssets));
  EXPECT_FALSE(SameObject(stone->_assetNow, stone->_accumulationAssets));
  // A change through one member shows through the other, as in the running game.
  tree->_assetNow.Add(SingleReward("wood", 1, 0));
  EXPECT_EQ(tree->_accumulationAssets.size(), 2u);
  EXPECT_TRUE(SameObject(back->_dailyEvents[0]->interactionEvent->goods, back->_enemyEventLine[0]->goods));
  // Null strings stay null, empty strings stay empty.
  EXPECT_TRUE(back->heros[0]->Weapon3Id.IsNull());
  EXPECT_FALSE(back->Parties[0]->_weapons[0]->_equipHeroOnlyId.IsNull());
  EXPECT_EQ(back->Parties[0]->_weapons[0]->_equipHeroOnlyId, "");
}

TEST_F(SaveFormat, CloneIsAnEqualGraphSharingNothing) {
  auto pd = MakePlayerData();
  auto copy = Util::CloneObject(pd);
  ASSERT_TRUE(copy);
  EXPECT_EQ(serial::Dump(pd), serial::Dump(copy));
  auto a = serial::Identities(pd);
  auto b = serial::Identities(copy);
  std::set<const void*> sa(a.begin(), a.end());
  EXPECT_GT(sa.size(), 100u);
  for (const void* p : b) EXPECT_EQ(sa.count(p), 0u);
  // Changing the copy leaves the source as it was.
  std::dynamic_pointer_cast<HouseData>(copy->MapItemDatas[2])->currentPopulation = 99;
  EXPECT_EQ(std::dynamic_pointer_cast<HouseData>(pd->MapItemDatas[2])->currentPopulation, 12);
}

TEST_F(SaveFormat, EveryFileRootRoundTrips) {
  auto user = MakeUserData();
  auto ub = Bytes(user);
  EXPECT_EQ(ub, Bytes(ReadBack<std::shared_ptr<UserData>>(ub)));
  auto drama = MakeDramaData();
  auto db = Bytes(drama);
  auto dback = ReadBack<std::shared_ptr<DramaData>>(db);
  EXPECT_EQ(db, Bytes(dback));
  EXPECT_EQ(dback->BanDots.size(), 2u);  // a list keeps its duplicates
  auto ai = MakeAiData();
  auto ab = Bytes(ai);
  EXPECT_EQ(ab, Bytes(ReadBack<std::shared_ptr<AiData>>(ab)));
  auto record = MakeAiRecord();
  auto rb = Bytes(record);
  auto rback = ReadBack<List<std::shared_ptr<Ai_TotemPlacementData>>>(rb);
  EXPECT_EQ(serial::Dump(record), serial::Dump(rback));
  EXPECT_EQ(rb, Bytes(rback));
}

TEST_F(SaveFormat, ARootOfAnotherClassIsAnError) {
  auto ub = Bytes(MakeUserData());
  std::shared_ptr<PlayerData> pd;
  serial::Error err;
  EXPECT_FALSE(serial::Read(std::span<const std::uint8_t>(ub), "kiva_user.kiva", pd, &err));
  EXPECT_FALSE(pd);
  EXPECT_NE(err.What().find("kiva_user.kiva"), std::string::npos);
  EXPECT_NE(err.message.find("UserData"), std::string::npos);
  // A list root where an object is expected, and the other way round.
  List<std::shared_ptr<Ai_TotemPlacementData>> l;
  EXPECT_FALSE(serial::Read(std::span<const std::uint8_t>(ub), "x", l, &err));
  auto rb = Bytes(MakeAiRecord());
  std::shared_ptr<AiData> ai;
  EXPECT_FALSE(serial::Read(std::span<const std::uint8_t>(rb), "x", ai, &err));
}

namespace {

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
  return h;
}

}  // namespace

// The bytes of a save are fixed: a change to how the writer works must not change one of them
// (other tools and older builds read these files). The sums were taken of files the game
// wrote, which Mono's reader also reads back byte for byte (tests/peer). Each graph is written
// after a larger and after a smaller one, since a write sizes its buffer and tables from the
// last.
TEST_F(SaveFormat, TheBytesOfASaveStayTheSameWhateverWasWrittenBefore) {
  struct Case {
    int copies;
    std::size_t size;
    std::uint64_t sum;
  };
  const Case cases[] = {
      {1, 32367, 0xba434a6ef6c1870fULL},
      {3, 45081, 0x0c0025b86103bec2ULL},
      {417, 2676882, 0xca3a176490ee7facULL},  // the benchmark's 10,008 map items
  };
  for (const Case& c : cases) {
    for (int before : {1, 400}) {
      Bytes(MakePlayerData(before));
      const auto bytes = Bytes(MakePlayerData(c.copies));
      EXPECT_EQ(bytes.size(), c.size) << c.copies << " copies after " << before;
      EXPECT_EQ(Fnv1a(bytes), c.sum) << c.copies << " copies after " << before;
    }
  }
}
