// The abandoned camp records keep their saved shape: each is written under its own class name
// and reads back to the same graph and the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SaveBytes.h"
#include "tribes/ai/AbandonedRecords.h"

namespace serial = engine::serial;

namespace {

using savebytes::Bytes;
using savebytes::ReadBack;

// Plain substring search over the raw bytes: a match proves that the name was written somewhere,
// not where or how often.
bool Names(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  return std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) != bytes.end();
}

// Writes the root, reads it back and writes it again.
template <class T>
void ExpectRoundTrip(const T& root, const std::vector<std::string>& classNames) {
  // A failed name check is reported and the trip still runs, so one run shows both a missing name
  // and a changed graph.
  const auto bytes = Bytes(root);
  for (const auto& name : classNames) EXPECT_TRUE(Names(bytes, name)) << name;
  const T back = ReadBack<T>(bytes);
  // The dumps compare the contents of the two graphs; the byte comparison below also requires that
  // a second write encodes them exactly as the first did.
  EXPECT_EQ(serial::Dump(root), serial::Dump(back));
  EXPECT_EQ(bytes, Bytes(back));
}

// Builds a new graph on each call, with at least one object of every class the round trip looks
// for by name.
std::shared_ptr<SmallEnemyData> Camp() {
  auto camp = std::make_shared<SmallEnemyData>();
  camp->id = "camp1";
  camp->mid = 800000001;
  camp->Name = "山寨";
  camp->introduction = "盘踞山口的小寨子";
  camp->lv = 3;
  auto lineup = std::make_shared<LineupData>();
  lineup->lineIndex = 2;
  lineup->line1 = "h1";
  lineup->line3 = "h3";
  auto card = std::make_shared<CardSkillData>();
  card->Name = "火攻";
  card->coolTime = 1.5f;
  // This same pointer goes into the camp's own card list below, so the graph holds one card
  // reached by two paths.
  lineup->cards.push_back(card);
  camp->lines = engine::serial::List<std::shared_ptr<LineupData>>{lineup};
  auto house = std::make_shared<EnemySoilderHouseData>();
  house->id = "sh1";
  house->h1spId = "sp1";
  house->h2Id = "h2";  // the rest stay null
  camp->soilderHouses = engine::serial::List<std::shared_ptr<EnemySoilderHouseData>>{house};
  auto hero = std::make_shared<SimpleHeroData>();
  hero->id = "h1";
  hero->lv = 4;
  hero->hp = 30;
  hero->maxHp = 50;
  hero->type = HeroType::bowman;
  camp->heros = engine::serial::List<std::shared_ptr<SimpleHeroData>>{hero};
  camp->cards = engine::serial::List<std::shared_ptr<CardSkillData>>{card};  // shared with the lineup
  camp->people = 40;
  camp->coin = 300;
  camp->superCoin = 2;
  camp->food = 90;
  camp->rewards = engine::serial::List<SingleReward>{SingleReward("wood", 20, 0)};
  camp->needArea = 5;
  camp->interact = 1;
  camp->firstLook = true;  // interNeed stays null
  return camp;
}

TEST(AbandonedRecords, EveryRecordClassRoundTripsByItsName) {
  auto building = std::make_shared<EnemyBuildingData>();
  building->count = 2;
  building->type = BuildingType::MilitaryBase;
  building->lv = 3;
  building->value = 120;
  ExpectRoundTrip(building, {"EnemyBuildingData", "BuildingType"});

  // The enum HeroType is expected by name too, like BuildingType above; it gets into the graph
  // through the hero's type.
  ExpectRoundTrip(Camp(), {"SmallEnemyData", "LineupData", "EnemySoilderHouseData", "SimpleHeroData", "CardSkillData",
                           "HeroType", "SingleReward"});

  // The root here is a list of plain values, not a shared pointer. One element has a fraction and
  // a negative number, the other has only zeros.
  auto lacks = engine::serial::List<EnemyGoodLackStuct>{EnemyGoodLackStuct{"rice", 12, 0.5f, -3.25f},
                                                        EnemyGoodLackStuct{"wood", 0, 0, 0}};
  ExpectRoundTrip(lacks, {"EnemyGoodLackStuct"});
}

TEST(AbandonedRecords, ACampKeepsNullListsAndTheSharedCardThroughAFile) {
  auto back = ReadBack<std::shared_ptr<SmallEnemyData>>(Bytes(Camp()));
  ASSERT_TRUE(back);
  // A null list is not the same as an empty one: Camp() never assigns this field, and it must not
  // come back as a list of size 0.
  EXPECT_TRUE(back->interNeed.IsNull());
  EXPECT_TRUE(back->soilderHouses[0]->h3Id.IsNull());
  // Compares pointers, not contents: two equal but separate cards would fail here.
  EXPECT_EQ(back->lines[0]->cards[0], back->cards[0]);
  EXPECT_EQ(back->heros[0]->type, HeroType::bowman);
  EXPECT_FLOAT_EQ(back->cards[0]->coolTime, 1.5f);
}

}  // namespace
