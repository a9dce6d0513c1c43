/*
 * Checks how table text becomes typed rows and how a loaded table is kept. The text tests pass
 * strings through ParseProbe to ConfigReader::ParseText and look at the rows and the error message
 * it leaves. The file tests write tables into a resource folder and read them with
 * ConfigReader::Get, so they also cover the kept list, the new try after a failed read, and what
 * SetRoot and Reset drop. The last two go through HouseConfig::Find, whose answers must agree with
 * a plain scan and with the table after a reload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "core/rules/CellReader.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/HouseConfig.h"

using namespace KivaConfigReader;

namespace {

// A row with one cell of each common format, for tables written by the tests.
struct ProbeConfig : ReadConfigBase {
  // The file tests pass the same name to WriteTable, and messages show it as Configs/ProbeConfig.
  static constexpr const char* TableName = "ProbeConfig";
  std::string Key;
  int Amount = 0;
  std::vector<SingleReward> Cost;

  // The cells are taken in the order of these calls, so the calls must follow the column order of
  // the table. The name given with each is not matched against the header; it appears in messages,
  // as in "cell 2 (Amount)".
  void Parse(std::string_view line) override {
    CellReader cells(line);
    Id = cells.Int("Id");
    Key = cells.Text("Key");
    Amount = cells.Int("Amount");
    Cost = cells.Rewards("Cost");
  }
};

// The list starts empty, so an empty result after a bad row means that the good rows before it
// were dropped too.
std::vector<std::shared_ptr<ReadConfigBase>> ParseProbe(std::string_view text, std::string& error) {
  std::vector<std::shared_ptr<ReadConfigBase>> rows;
  ConfigReader::ParseText(
      "ProbeConfig", text,
      []() -> std::shared_ptr<ReadConfigBase> { return std::make_shared<ProbeConfig>(); }, rows,
      error);
  return rows;
}

std::vector<std::string> KeysOf(const std::vector<std::shared_ptr<ReadConfigBase>>& rows) {
  std::vector<std::string> keys;
  // The unchecked cast holds because the factory in ParseProbe makes nothing but ProbeConfig rows.
  for (const auto& r : rows) keys.push_back(static_cast<const ProbeConfig&>(*r).Key);
  return keys;
}

}  // namespace

// How the text of a table becomes rows: the two header lines, the end of the table, line
// breaks and the byte-order mark.
TEST(ConfigReaderText, TableLayoutCases) {
  struct Case {
    const char* what;
    // A std::string and not a C string, because one case has a NUL in the middle.
    std::string text;
    std::vector<std::string> keys;
  };
  // The headers are dropped by position, so two empty header lines do not count as the blank line
  // that ends a table. CR LF has to count as one break: counted as two, the second header line
  // would be taken for the empty half, and "h" would be read as the first row.
  const std::vector<Case> cases = {
      {"headers skipped whatever they hold",
       "编号\t名字\nId\tKey\n1\ta\t1\t0\n2\tb\t2\t0\n",
       {"a", "b"}},
      {"empty header lines", "\n\n1\ta\t1\t0\n", {"a"}},
      {"no trailing line break", "h\nh\n1\ta\t1\t0", {"a"}},
      {"a blank line ends the table", "h\nh\n1\ta\t1\t0\n\n2\tb\t2\t0\n", {"a"}},
      {"a NUL-led line ends the table",
       std::string("h\nh\n1\ta\t1\t0\n") + '\0' + "rest\n2\tb\t2\t0\n",
       {"a"}},
      {"CR LF breaks", "h\r\nh\r\n1\ta\t1\t0\r\n2\tb\t2\t0\r\n", {"a", "b"}},
      {"CR breaks", "h\rh\r1\ta\t1\t0\r2\tb\t2\t0\r", {"a", "b"}},
      {"a CR LF blank line ends the table", "h\r\nh\r\n1\ta\t1\t0\r\n\r\n2\tb\t2\t0\r\n", {"a"}},
      {"byte-order mark", "\xEF\xBB\xBFh\nh\n1\ta\t1\t0\n", {"a"}},
      {"extra cells are ignored", "h\nh\n1\ta\t1\t0\textra\tmore\n", {"a"}},
      {"headers only", "h\nh\n", {}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto rows = ParseProbe(c.text, error);
    EXPECT_EQ(KeysOf(rows), c.keys) << c.what;
    // Ending early at a blank line, or having no rows at all, is a good read and leaves no
    // message.
    EXPECT_EQ(error, "") << c.what;
  }
}

TEST(ConfigReaderText, CellsKeepTheirTextAndOrder) {
  std::string error;
  // The spaces around the name belong to the text and stay. In the last cell $ separates the items
  // and * separates id from count, so it becomes wood 2 and stone 5.
  auto rows = ParseProbe("h\nh\n7\t 带空格的名字 \t-3\twood*2$stone*5\n", error);
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = static_cast<const ProbeConfig&>(*rows[0]);
  EXPECT_EQ(row.Id, 7);
  EXPECT_EQ(row.Key, " 带空格的名字 ");
  EXPECT_EQ(row.Amount, -3);
  EXPECT_EQ(row.Cost, (std::vector<SingleReward>{{"wood", 2, 0}, {"stone", 5, 0}}));
}

// A bad row stops the whole table; the message says where, so the designer can fix the file.
TEST(ConfigReaderText, BadRowsNameTableLineAndCell) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> mustMention;
  };
  const std::vector<Case> cases = {
      {"a word in an int cell",
       "h\nh\n1\ta\t1\t0\n2\tb\tmany\t0\n",
       {"Configs/ProbeConfig", "line 4", "cell 2", "(Amount)", "\"many\""}},
      {"too few cells", "h\nh\n1\ta\t1\n", {"line 3", "cell 3", "(Cost)", "missing"}},
      {"a rewards item without a count",
       "h\r\nh\r\n1\ta\t1\twood\r\n",
       {"line 3", "(Cost)", "\"wood\""}},
      {"an Id that is not a number", "h\nh\nx\ta\t1\t0\n", {"line 3", "cell 0", "(Id)"}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto rows = ParseProbe(c.text, error);
    EXPECT_TRUE(rows.empty()) << c.what;
    for (const std::string& part : c.mustMention)
      EXPECT_NE(error.find(part), std::string::npos)
          << c.what << ": " << error << " lacks " << part;
  }
}

class ConfigReaderFiles : public TableFixture {};

TEST_F(ConfigReaderFiles, SecondGetReturnsTheSameListAndRows) {
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n2\tb\t2\tcoin*3\n");
  const auto& first = ConfigReader::Get<ProbeConfig>();
  ASSERT_EQ(first.size(), 2u);
  const ProbeConfig* row = first[1].get();
  // Changing the file afterwards changes nothing: the table is read once.
  WriteTable("ProbeConfig", "h\nh\n9\tz\t9\t0\n");
  const auto& second = ConfigReader::Get<ProbeConfig>();
  // Comparing addresses shows that it is the same list; an equal copy would pass a comparison of
  // contents.
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1].get(), row);
  EXPECT_EQ(row->Cost, (std::vector<SingleReward>{{"coin", 3, 0}}));
}

TEST_F(ConfigReaderFiles, MissingTableIsLookedForAgain) {
  EXPECT_TRUE(ConfigReader::Get<ProbeConfig>().empty());
  EXPECT_TRUE(AnyErrorContains("Configs/ProbeConfig"));
  // Nothing is reset in between: the empty answer for the missing file was not kept, so the next
  // Get finds the new one.
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n");
  EXPECT_EQ(ConfigReader::Get<ProbeConfig>().size(), 1u);
}

TEST_F(ConfigReaderFiles, MalformedTableIsReportedAndNotKept) {
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n2\tb\tTWO\t0\n");
  EXPECT_TRUE(ConfigReader::Get<ProbeConfig>().empty());
  ASSERT_TRUE(AnyErrorContains("Configs/ProbeConfig line 4, cell 2 (Amount) \"TWO\""))
      << (errors.empty() ? "" : errors.back());
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n2\tb\t2\t0\n");
  EXPECT_EQ(ConfigReader::Get<ProbeConfig>().size(), 2u);
}

TEST_F(ConfigReaderFiles, ChangingTheResourceRootDropsTheTables) {
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n");
  const auto& rows = ConfigReader::Get<ProbeConfig>();
  ASSERT_EQ(rows.size(), 1u);
  WriteTable("ProbeConfig", "h\nh\n1\ta\t1\t0\n2\tb\t2\t0\n");
  // Setting the root again drops the tables even though the folder is the same one.
  engine::Resources::SetRoot(root);
  // The list keeps its address, so a reference taken before the change goes on working and shows
  // the new rows after this Get.
  EXPECT_EQ(&ConfigReader::Get<ProbeConfig>(), &rows);
  EXPECT_EQ(rows.size(), 2u);
}

// Every lookup takes the first matching row in file order, also behind its index, and a
// missing key goes to the developer log.
TEST_F(ConfigReaderFiles, LookupsTakeTheEarlierOfDuplicateRows) {
  // Rows 1 and 3 share hut and level 1. An index that let later rows overwrite earlier ones would
  // return Id 3 with a population of 999.
  WriteTable("HouseConfig",
             "编号\t模板\t等级\t人口\nId\tPrefabId\tLv\tMaxPopulation\n"
             "1\thut\t1\t40\n2\thut\t2\t60\n3\thut\t1\t999\n4\tHut\t1\t7\n");
  auto lv1 = HouseConfig::Find("hut", 1);
  ASSERT_NE(lv1, nullptr);
  EXPECT_EQ(lv1->Id, 1);
  EXPECT_EQ(HouseConfig::Find("Hut", 1)->MaxPopulation, 7);  // keys are case-sensitive
  EXPECT_EQ(HouseConfig::Find("hut", 2)->MaxPopulation, 60);
  auto linear = ConfigReader::First<HouseConfig>(
      [](const HouseConfig& r) { return r.PrefabId == "hut" && r.Lv == 1; });
  EXPECT_EQ(linear, lv1);
  // Emptied so that the message found below must come from the failed lookup.
  errors.clear();
  EXPECT_EQ(HouseConfig::Find("hut", 3), nullptr);
  EXPECT_TRUE(AnyErrorContains("HouseConfig cant find: hut:3"));
}

TEST_F(ConfigReaderFiles, LookupIndexFollowsAReloadedTable) {
  WriteTable("HouseConfig", "h\nh\n1\thut\t1\t40\n");
  // This first lookup matters: an index built for the old rows and left in place would still
  // answer 40 after the Reset.
  EXPECT_EQ(HouseConfig::Find("hut", 1)->MaxPopulation, 40);
  WriteTable("HouseConfig", "h\nh\n1\thut\t1\t55\n");
  ConfigReader::Reset();
  EXPECT_EQ(HouseConfig::Find("hut", 1)->MaxPopulation, 55);
}
