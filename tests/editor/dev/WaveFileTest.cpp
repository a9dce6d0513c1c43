// The soldier-wave file: reading, writing and the lines it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/dev/WaveFile.h"

namespace {

// "0" fifteen times, joined by ",".
std::string EmptyGroups(int n = 15) {
  std::string s;
  // The comma goes before every item but the first, so the result has no trailing one: n = 14
  // gives 14 fields and 13 commas. Callers add their own separators around it.
  for (int i = 0; i < n; ++i) s += (i ? ",0" : "0");
  return s;
}

TEST(WaveFile, ReadsSoldiersOfAGroupInOrderAndEmptyGroupsAsNone) {
  // A soldier is id*level*type*people, and "$" separates soldiers within a group. The line has 17
  // fields: id, name, one filled group and 14 empty ones; the last comma only ends the line.
  const std::string text = "e1,赤岩,a*3*bowman*40$b*2*master*5," + EmptyGroups(14) + ",\n";
  std::vector<EditEnemyData> data;
  std::string error;
  ASSERT_TRUE(wavefile::Parse(text, data, error)) << error;
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].id, "e1");
  EXPECT_EQ(data[0].Name, "赤岩");
  ASSERT_EQ(data[0].datas.size(), 15u);
  const auto& g1 = data[0].datas[0];
  // Groups count from 1 while the vector counts from 0, so datas[14] below carries index 15.
  EXPECT_EQ(g1.index, 1);
  ASSERT_EQ(g1.datas.size(), 2u);
  EXPECT_EQ(g1.datas[0].id, "a");
  EXPECT_EQ(g1.datas[0].lv, 3);
  EXPECT_EQ(g1.datas[0].tp, HeroType::bowman);
  EXPECT_EQ(g1.datas[0].people, 40);
  EXPECT_EQ(g1.datas[1].tp, HeroType::master);
  EXPECT_EQ(data[0].datas[14].index, 15);
  // A "0" field still yields its group entry, only without soldiers, so the positions of later
  // groups hold.
  EXPECT_TRUE(data[0].datas[14].datas.empty());
}

TEST(WaveFile, RoundTripEndsEveryLineWithACommaAndNoGroupWithItsSeparator) {
  // As another tool may leave it: a byte-order mark, no trailing ",", Windows line breaks,
  // fields after the 17th.
  const std::string in = "\xEF\xBB\xBF" "e1,一,a*1*infantry*10$b*2*Null*20," + EmptyGroups(14) + "\r\n" +
                         "e2,二," + EmptyGroups() + ",extra,cells\r\n";
  std::vector<EditEnemyData> data;
  std::string error;
  ASSERT_TRUE(wavefile::Parse(in, data, error)) << error;
  const std::string out = wavefile::Write(data);
  // The byte-order mark, the carriage returns and the two extra cells are gone, and both lines end
  // in a single comma and a line feed.
  EXPECT_EQ(out, "e1,一,a*1*infantry*10$b*2*Null*20," + EmptyGroups(14) + ",\n" + "e2,二," + EmptyGroups() + ",\n");
  // What the editor wrote reads back the same and writes the same bytes.
  std::vector<EditEnemyData> again;
  ASSERT_TRUE(wavefile::Parse(out, again, error)) << error;
  EXPECT_EQ(wavefile::Write(again), out);
}

TEST(WaveFile, EveryTypeIsWrittenAndReadByItsName) {
  for (HeroType t : {HeroType::infantry, HeroType::mauler, HeroType::cavalryman, HeroType::assassin, HeroType::bowman,
                     HeroType::crossbowman, HeroType::artillery, HeroType::master, HeroType::Null}) {
    EditEnemyData e{"e", "n", {}};
    // All 15 groups are filled in because Parse counts the fields and refuses a line that has only
    // 16.
    for (int g = 1; g <= 15; ++g) e.datas.push_back({g, {}});
    // The struct takes people before type, while the text puts the type first: {"s", 2, 9, t} is
    // written as s*2*type*9.
    e.datas[4].datas.push_back({"s", 2, 9, t});
    const std::string text = wavefile::Write({e});
    // The comma at the end of the searched text shows that no "$" follows the group's last
    // soldier.
    EXPECT_NE(text.find("s*2*" + HeroTypeName(t) + "*9,"), std::string::npos) << text;
    std::vector<EditEnemyData> back;
    std::string error;
    ASSERT_TRUE(wavefile::Parse(text, back, error)) << error;
    EXPECT_EQ(back[0].datas[4].datas[0].tp, t);
  }
}

TEST(WaveFile, AMalformedLineRefusesTheWholeFileNamingTheLine) {
  const std::string good = "ok,好," + EmptyGroups() + ",\n";
  struct Case {
    const char* what;
    std::string line;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"16 fields", "e,n," + EmptyGroups(14), "line 2: 16 fields"},
      {"three parts", "e,n,a*1*bowman," + EmptyGroups(14), "line 2: group 1"},
      {"five parts", "e,n,0,a*1*bowman*2*3," + EmptyGroups(13), "line 2: group 2"},
      {"level no number", "e,n,a*x*bowman*2," + EmptyGroups(14), "no whole number"},
      {"people no number", "e,n,a*1*bowman*2.5," + EmptyGroups(14), "no whole number"},
      {"empty level", "e,n,a**bowman*2," + EmptyGroups(14), "no whole number"},
      {"type unknown", "e,n,a*1*archer*2," + EmptyGroups(14), "\"archer\" is no troop type"},
      {"type by number", "e,n,a*1*4*2," + EmptyGroups(14), "\"4\" is no troop type"},
      {"type of other case", "e,n,a*1*Bowman*2," + EmptyGroups(14), "no troop type"},
      {"empty group field", "e,n,," + EmptyGroups(14), "line 2: group 1"},
  };
  for (const Case& c : cases) {
    // The entry "kept" shows that a failed Parse leaves the caller's vector untouched, even though
    // the line before the bad one was readable.
    std::vector<EditEnemyData> data{{"kept", "", {}}};
    std::string error;
    EXPECT_FALSE(wavefile::Parse(good + c.line + "\n" + good, data, error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    ASSERT_EQ(data.size(), 1u) << c.what;
    EXPECT_EQ(data[0].id, "kept") << c.what;
  }
}

TEST(WaveFile, BlankLinesAreNoEnemiesAndAnEmptyFileHasNone) {
  std::vector<EditEnemyData> data;
  std::string error;
  ASSERT_TRUE(wavefile::Parse("", data, error));
  EXPECT_TRUE(data.empty());
  // Blank lines before and after the enemy are skipped without an error or an empty entry.
  ASSERT_TRUE(wavefile::Parse("\n\ne1,n," + EmptyGroups() + ",\n\n", data, error)) << error;
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(wavefile::Write({}), "");
}

}  // namespace
