// A mission line sent to the player plays its dialogue: a trade offer with the sender's
// portrait and then the offer's goods list, a gift after raising the relation, the other acts
// with their own lines; an alliance or a release only closes the line.
#include "flow/report/TutorialFixture.h"

#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/RelationshipData.h"

namespace tuttest {
namespace {

// Remembers the lines the goods-list panel was opened with.
class GoodListProbe : public PanelBase {
 public:
  static inline std::vector<std::shared_ptr<EnemyEventLineData>> opened;
  void Refresh(const std::any& data) override {
    if (const auto* d = std::any_cast<std::shared_ptr<EnemyEventLineData>>(&data)) opened.push_back(*d);
  }
};

class MissionLineDialogues : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    Write("Configs/PartyConfig.txt",
          "id\tparty\tname\tintro\tc\tca\tneeds\tgiving\tcolor\n"
          "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
          "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
          "2\tParty1\t赤岩部落\t-\t20\t100\t0\t0\t3\n");
    for (const char* act : {"Import", "Giving", "Broken"})
      Write(std::string("Csv/chats/enemyChat/") + act + ".txt", ChatFile(act, 2));
    Write("PanelPrefabs/GoodListPanel.json", R"({ "name": "GoodListPanel", "components": [ { "type": "GoodListProbe" } ] })");
    engine::ComponentRegistry::Register<GoodListProbe>("GoodListProbe");
    GoodListProbe::opened.clear();
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
  }
  void TearDown() override {
    GoodListProbe::opened.clear();
    TutorialTest::TearDown();
  }

  static std::shared_ptr<EnemyEventLineData> SendToMe(InteractType type) {
    auto line = std::make_shared<EnemyEventLineData>();
    line->lineId = "line-" + InteractTypeName(type);
    line->hostId = "Party1";
    line->clientId = "Player";
    line->eventType = type;
    EnemyManager::AddInteractEvent(line);
    return line;
  }
};

TEST_F(MissionLineDialogues, ATradeOfferShowsTheSendersPortraitThenItsGoodsList) {
  auto line = SendToMe(InteractType::Import);
  EnemyManager::DealMeEvent(line);
  Step(60);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "Import第1句");
  for (const auto& l : open[0]->_d) EXPECT_EQ(l->iconPath, "Art/enemyPic/Party1");
  Answer("Import答1");
  EXPECT_TRUE(GoodListProbe::opened.empty());
  Answer("Import答2");
  ASSERT_EQ(GoodListProbe::opened.size(), 1u);
  EXPECT_EQ(GoodListProbe::opened[0], line);
  EXPECT_FALSE(line->isDone);  // the goods list settles the offer
}

TEST_F(MissionLineDialogues, AGiftRaisesTheRelationByFiveClosesTheLineAndTalks) {
  auto r = GameManager::GetRelationship("Player", "Party1");
  r->friendValue(97);
  auto line = SendToMe(InteractType::Giving);
  EnemyManager::DealMeEvent(line);
  EXPECT_EQ(r->friendValue(), 100);
  EXPECT_TRUE(line->isDone);
  Step(60);
  auto open = Dialogues();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(LineOf(open[0]), "Giving第1句");
  EXPECT_EQ(open[0]->_d[0]->iconPath, "Art/HeroPic/h1");  // the file's own picture
}

TEST_F(MissionLineDialogues, EachActTalksOrOnlyClosesTheLine) {
  struct Case {
    InteractType type;
    bool talks;
    bool done;
  };
  for (Case c : {Case{InteractType::Broken, true, true}, Case{InteractType::Alliance, false, true},
                 Case{InteractType::Release, false, true}, Case{InteractType::Help, false, false},
                 Case{InteractType::Plunder, false, true}}) {
    SCOPED_TRACE(InteractTypeName(c.type));
    auto line = SendToMe(c.type);
    EnemyManager::DealMeEvent(line);
    Step(60);
    const auto open = Dialogues();
    EXPECT_EQ(open.size(), c.talks ? 1u : 0u);
    if (c.talks) Answer(InteractTypeName(c.type) + "答1"), Answer(InteractTypeName(c.type) + "答2");
    EXPECT_EQ(line->isDone, c.done);
    EXPECT_EQ(GameManager::GetRelationship("Player", "Party1")->friendValue(), 80);
  }
  // Plunder has no dialogue file here: it is logged and the line still closes.
  EXPECT_TRUE(Dialogues().empty());
}

}  // namespace
}  // namespace tuttest
