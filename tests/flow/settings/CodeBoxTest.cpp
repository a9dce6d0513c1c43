// The redemption-code box: what refuses a code (the tutorial, an unknown or mistyped code, a
// used one, a focus on no own totem, an area without a warehouse), what a granted code gives
// and marks, and that a code works once in every saved game.
#include "tests/flow/settings/SettingsWorld.h"

namespace settingstest {
namespace {

// Works the code box through the settings as a player would: the game starts over a tile, the box
// is opened, a code is redeemed, and the test reads the pop-ups, the used codes, the stock, the
// heroes and the data given to the reward panel. The camera's tile decides which totem would
// receive goods, so the same code can be refused at one place and granted at another. The used
// codes belong to the current game's state. The last two tests leave the scene aside and examine
// the table of codes.
constexpr const char* kUnknown =
    "这个兑换码没有什么用哦，请检查并输入正确的兑换码。关注微信公众号【青石工坊】可以免费获得一些兑换码。";
constexpr const char* kUsed = "这个兑换码已使用。关注微信公众号【青石工坊】可以免费获得一些兑换码。";
// The goods in brackets are part of the compared text, so this pop-up and the next one fit a code
// for 6666 coins.
constexpr const char* kMoveThere =
    "这个兑换码有效！！存在物品奖励，请移动至你想发放奖励的图腾区域，另外确保这个区域有足够的仓库空间！再次使用此兑换码。\n【物品】\n[coin:6666]";
constexpr const char* kNoWarehouse =
    "这个兑换码有效！！存在物品奖励，确保这个区域有足够的仓库空间！再次使用此兑换码。\n【物品】\n[coin:6666]";

// Tests place their warehouses first and then call OpenOver, which starts the game and leaves the
// code box open for Redeem.
class Codes : public SettingsWorld {
 protected:
  // Opens the game over `tile` and the settings with the code box.
  void OpenOver(Dot tile) {
    Start(tile);
    Click("settingBtn");
    Click("codeBtn");
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(CodeBoxShown());
  }
  // Matches both the hero id and the party, so a hero of that id in another tribe is not counted.
  // Null list entries are skipped.
  static int PlayerHeroes(const std::string& heroId) {
    int n = 0;
    for (const auto& h : GameManager::pdata->heros)
      if (h && h->HeroId == heroId && h->LocalParty == "Player") ++n;
    return n;
  }
};

TEST_F(Codes, RefusedCodesShowTheirPopUpGrantNothingAndMarkNothing) {
  // The own area has a store from the start, so the refusals below come from the code or the
  // camera, not from a missing warehouse.
  AddStore(20, Dot(1, 1), 100);
  const struct {
    const char* what;
    const char* code;
    Dot camera;
    const char* pop;
  } cases[] = {
      {"a code not in the table", "nosuchcode", Dot(3, 3), kUnknown},
      {"a trailing space", "testcoins0001 ", Dot(3, 3), kUnknown},
      {"another case", "TESTCOINS0001", Dot(3, 3), kUnknown},
      {"nothing typed", "", Dot(3, 3), kUnknown},
      {"the camera over another tribe's totem", "testcoins0001", Dot(13, 3), kMoveThere},
      {"the camera outside every area", "testcoins0001", Dot(40, 40), kMoveThere},
  };
  OpenOver(Dot(3, 3));
  // Read once before the six refusals and compared after them, so a grant in any one of them would
  // show.
  const int coins = Coins(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CameraOnTile(c.camera);
    Redeem(c.code);
    EXPECT_EQ(PopTexts(), (std::vector<std::string>{c.pop}));
    EXPECT_TRUE(UsedCodes().empty());
    EXPECT_TRUE(CodeBoxShown()) << "a refused code leaves the box open";
    EXPECT_TRUE(RewardProbePanel::given.empty());
    // Pop-ups stay until closed, and the next case compares the full list of those shown.
    ClosePops();
  }
  CameraOnTile(Dot(3, 3));
  EXPECT_EQ(Coins(1), coins);
  // The refused code still works once the camera is over the own totem.
  Redeem("testcoins0001");
  EXPECT_EQ(Coins(1), coins + 6666);
}

TEST_F(Codes, TheTutorialRefusesEveryCode) {
  // The camera is over the own totem and a store exists, so the tutorial is the one reason left to
  // refuse.
  GameManager::pdata->CurrentDramaId = "freshmandrama";
  AddStore(20, Dot(1, 1));
  OpenOver(Dot(3, 3));
  Redeem("testcoins0001");
  EXPECT_EQ(PopTexts(), (std::vector<std::string>{"请勿在新手剧本是使用兑换码，请在正式剧本中使用会更加有帮助哦！"}));
  EXPECT_TRUE(UsedCodes().empty());
  EXPECT_EQ(Coins(1), 0);
  ClosePops();
  // A hero code needs neither totem nor store, yet the tutorial refuses it as well.
  Redeem("TestHeroAb");
  EXPECT_EQ(PlayerHeroes("h113"), 0);
}

TEST_F(Codes, AnOwnTotemWithoutAWarehouseLeavesTheCodeUnused) {
  // No store is added here. The own totem is in focus, so the pop-up asks for warehouse room
  // without telling the player to move.
  OpenOver(Dot(3, 3));
  Redeem("testcoins0001");
  EXPECT_EQ(PopTexts(), (std::vector<std::string>{kNoWarehouse}));
  EXPECT_TRUE(UsedCodes().empty());
  EXPECT_TRUE(CodeBoxShown());
}

TEST_F(Codes, GoodsGoIntoTheOwnTotemOnceWithoutARoomCheck) {
  // A warehouse still under construction counts, and 6666 coins go in although 500 fit.
  AddStore(20, Dot(1, 1), 100)->State = BuildingState::Building;
  OpenOver(Dot(3, 3));
  Redeem("testcoins0001");
  EXPECT_TRUE(PopTexts().empty());
  // The store began with 100 coins: 100 + 6666 = 6766.
  EXPECT_EQ(Coins(1), 6766);
  EXPECT_EQ(UsedCodes(), (std::vector<std::string>{"testcoins0001"}));
  EXPECT_EQ(RewardProbePanel::given, (std::vector<std::vector<SingleReward>>{{SingleReward("coin", 6666, 0)}}));
  EXPECT_FALSE(CodeBoxShown()) << "closed after the grant";
  // The same code again: used.
  Click("codeBtn");
  Redeem("testcoins0001");
  EXPECT_EQ(PopTexts(), (std::vector<std::string>{kUsed}));
  EXPECT_EQ(Coins(1), 6766);
  ClosePops();
  // Another code of the table is its own.
  Redeem("testmeat0002");
  // The used code before it does not block this one, and the record lists the codes in the order
  // of use.
  EXPECT_EQ(GameManager::GetTotemGoodsCount(1, "meat"), 50);
  EXPECT_EQ(UsedCodes(), (std::vector<std::string>{"testcoins0001", "testmeat0002"}));
}

TEST_F(Codes, TheCodeIsMarkedBeforeTheGoodsArePaid) {
  AddStore(20, Dot(1, 1));
  OpenOver(Dot(3, 3));
  std::vector<std::string> markedAtRefresh;
  // The HUD refresh is used to look at the record in the middle of a grant. A later refresh
  // overwrites the copy; an empty list would mean the goods came before the mark.
  StateHooks::refreshHud = [&] { markedAtRefresh = UsedCodes(); };
  Redeem("testcoins0001");
  EXPECT_EQ(markedAtRefresh, (std::vector<std::string>{"testcoins0001"}));
}

TEST_F(Codes, AnotherSavedGameCanUseTheCodeAgain) {
  AddStore(20, Dot(1, 1));
  OpenOver(Dot(3, 3));
  Redeem("testcoins0001");
  ASSERT_EQ(UsedCodes().size(), 1u);
  // A new game in another slot: a fresh record, the same world.
  auto other = NewState("drama001");
  other->SaveFileName = "kiva_2";
  // The map items are taken over, so the totem and the store are there in the new game too, while
  // its record of used codes starts out empty.
  other->MapItemDatas = GameManager::pdata->MapItemDatas;
  GameManager::pdata = other;
  Click("codeBtn");
  Redeem("testcoins0001");
  EXPECT_TRUE(PopTexts().empty());
  EXPECT_EQ(UsedCodes(), (std::vector<std::string>{"testcoins0001"}));
  // The recorded lists are not cleared between the two games, so 2 means one reward for each.
  EXPECT_EQ(RewardProbePanel::given.size(), 2u);
}

TEST_F(Codes, TheHeroCodeNeedsNoTotem) {
  OpenOver(Dot(40, 40));
  // Confirms that no totem is in focus before the code is tried; a goods code would be refused
  // here.
  ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), -1);
  Redeem("TestHeroAb");
  EXPECT_TRUE(PopTexts().empty());
  EXPECT_EQ(PlayerHeroes("h113"), 1);
  EXPECT_EQ(UsedCodes(), (std::vector<std::string>{"TestHeroAb"}));
  // For a hero the reward holds the hero's id, a count of 1 and a third value of 1, where goods
  // have 0.
  EXPECT_EQ(RewardProbePanel::given, (std::vector<std::vector<SingleReward>>{{SingleReward("h113", 1, 1)}}));
  EXPECT_FALSE(CodeBoxShown());
  Click("codeBtn");
  Redeem("TestHeroAb");
  EXPECT_EQ(PopTexts(), (std::vector<std::string>{kUsed}));
  EXPECT_EQ(PlayerHeroes("h113"), 1);
}

TEST_F(Codes, AHeroCodeWhoseHeroTheTableLacksStaysUnused) {
  // The table is replaced by one code whose hero, h999, has no row. The code itself is found, but
  // the grant cannot be made, so it is refused like an unknown one and not marked.
  RedeemCodes::Use({{"LostHeroXy", SingleReward("h999", 1, 1)}});
  OpenOver(Dot(3, 3));
  Redeem("LostHeroXy");
  EXPECT_EQ(PopTexts(), (std::vector<std::string>{kUnknown}));
  EXPECT_TRUE(UsedCodes().empty());
}

TEST_F(Codes, TheBoxClearsItsInputWhenOpenedAndTheSettingsHideIt) {
  OpenOver(Dot(3, 3));
  // Text left behind by a cancelled attempt must be gone at the next opening.
  Settings()->codeBox->ipf->SetText("half typed");
  Click("取消");
  EXPECT_FALSE(CodeBoxShown());
  Click("codeBtn");
  EXPECT_EQ(Settings()->codeBox->ipf->text(), "");
  Settings()->Refresh({});
  EXPECT_FALSE(CodeBoxShown());
}

TEST(RedeemCodeTable, TheShippedTableHoldsFourCodesOfTheirForms) {
  // Reset here makes Table() load the shipped codes instead of a table set by another test, and
  // Reset at the end keeps them from later ones.
  RedeemCodes::Reset();
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  const auto& table = RedeemCodes::Table();
  ASSERT_EQ(table.size(), 4u);
  // Wants letters a to z followed by four digits. i + 4 < length holds for all but the last four
  // positions, so with a length of 18 positions 0 to 13 are letters and 14 to 17 digits.
  auto lowerThenDigits = [](const std::string& c, size_t length) {
    if (c.size() != length) return false;
    for (size_t i = 0; i < length; ++i) {
      const char ch = c[i];
      if (i + 4 < length ? !(ch >= 'a' && ch <= 'z') : !(ch >= '0' && ch <= '9')) return false;
    }
    return true;
  };
  EXPECT_TRUE(lowerThenDigits(table[0].code, 18));
  EXPECT_EQ(table[0].reward, SingleReward("coin", 6666, 0));
  EXPECT_TRUE(lowerThenDigits(table[1].code, 18));
  EXPECT_EQ(table[1].reward, SingleReward("food", 8888, 0));
  EXPECT_TRUE(lowerThenDigits(table[2].code, 15));
  EXPECT_EQ(table[2].reward, SingleReward("meat", 6666, 0));
  const std::string& hero = table[3].code;
  // letters starts as the length test and turns false at the first character that is no ASCII
  // letter, so the code must be ten letters with both cases present.
  bool lower = false, upper = false, letters = hero.size() == 10;
  for (char ch : hero) {
    lower = lower || (ch >= 'a' && ch <= 'z');
    upper = upper || (ch >= 'A' && ch <= 'Z');
    letters = letters && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'));
  }
  EXPECT_TRUE(letters && lower && upper) << hero;
  EXPECT_EQ(table[3].reward, SingleReward("h113", 1, 1));
  RedeemCodes::Reset();
}

TEST(RedeemCodeTable, EntriesThatAreNotWellFormedAreSkippedAndNamed) {
  std::string problems;
  // Entries count from 0, and 0 and 5 are well formed. Entry 1 has no code, 2 names both goods and
  // a hero, 3 has no count and 4 a negative one. The parser names them and reads on, so the hero
  // becomes table[1].
  auto table = RedeemCodes::Parse(R"({ "codes": [
      { "code": "good0001", "goods": "coin", "count": 5 },
      { "goods": "coin", "count": 5 },
      { "code": "both", "goods": "coin", "count": 5, "hero": "h1" },
      { "code": "nocount", "goods": "coin" },
      { "code": "negative", "goods": "coin", "count": -3 },
      { "code": "Hero", "hero": "h1" } ] })",
                                  problems);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].code, "good0001");
  // A hero entry states no count and gets 1.
  EXPECT_EQ(table[1].reward, SingleReward("h1", 1, 1));
  for (const char* entry : {"entry 1", "entry 2", "entry 3", "entry 4"}) EXPECT_NE(problems.find(entry), std::string::npos) << entry;
  problems.clear();
  // Text that is not JSON gives an empty table and a message. The string was cleared before, so
  // the message belongs to this call.
  EXPECT_TRUE(RedeemCodes::Parse("not json", problems).empty());
  EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace settingstest
