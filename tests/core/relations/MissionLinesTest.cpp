// Diplomatic mission lines: what each sending operation stores and counts, what an arriving line
// does to the pair's relation and tells, and the relation state setters.
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/RelationshipData.h"
#include "core/relations/TradeData.h"

namespace {

// Runs on the TribeWorld fixture with a third tribe besides the player and the wild party, so a
// line can be checked both with the player as one side and between two computer tribes. The two
// situations differ in the text told and sometimes in the resulting relation.
class MissionLines : public tribetest::TribeWorld {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it chooses the root folder, writes its own PartyConfig
    // and creates the game state. Run later, it would replace the table with the Party2 row and
    // the state that receives Party2.
    TribeWorld::SetUp();
    // A second computer tribe, for lines between two tribes neither of which is the player's.
    WriteTable("PartyConfig", std::string(tribetest::kPartyConfig) + "4\tParty2\t青木部落\t-\t60\t100\t0\t0\t4\n");
    // Drops tables already read, so the PartyConfig rewritten above is the one in use by the time
    // Party2 is built.
    KivaConfigReader::ConfigReader::Reset();
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    // The date is fixed because it becomes part of the line ids: the first three numbers 3, 2, 1
    // appear as 3年2月1周.
    GameManager::pdata->gameTime = GameTime(3, 2, 1, 1);
  }

  // Refers to the list of the current game state, which may still be null before the first line is
  // stored. That is why tests expecting no lines check IsNull before size.
  static const engine::serial::List<std::shared_ptr<EnemyEventLineData>>& Lines() {
    return GameManager::pdata->_enemyEventLine;
  }
  // Needs at least one stored line, since on an empty list the index would be size minus one. The
  // sending test asserts the new size before calling it.
  static std::shared_ptr<EnemyEventLineData> Last() { return Lines()[Lines().size() - 1]; }

  // A stored line of the act from host to client.
  static std::shared_ptr<EnemyEventLineData> Stored(const std::string& id, const std::string& host,
                                                    const std::string& client, InteractType type) {
    // The list shares this object with the caller, so a test sees isDone change through the
    // returned pointer without looking the line up again.
    auto line = std::make_shared<EnemyEventLineData>();
    line->lineId = id;
    line->hostId = host;
    line->clientId = client;
    line->eventType = type;
    EnemyManager::AddInteractEvent(line);
    return line;
  }
};

TEST_F(MissionLines, EverySendingOperationStoresADatedLineOfOneRoundAndCountsTheAct) {
  auto trade = std::make_shared<TradeData>();
  trade->price = 40;
  auto gift = engine::serial::List<SingleReward>{SingleReward("wood", 30, 0)};
  struct Case {
    const char* act;
    std::function<void()> send;
    const char* id;
  };
  // An id is the client, the act and the date, as in Party1 + Import + 3年2月1周; only Giving puts
  // the host in front. Heroes and the third tribe are not part of it. The lambdas capture trade
  // and gift by reference, so both must outlive the loop below.
  const Case cases[] = {
      {"Import", [&] { EnemyManager::GoToImport("Player", "Party1", "hA", trade); }, "Party1Import3年2月1周"},
      {"Outport", [&] { EnemyManager::GoToOutport("Player", "Party1", "hA", trade); }, "Party1Outport3年2月1周"},
      {"Alliance", [] { EnemyManager::GoToAlliance("Player", "Party1", "hA"); }, "Party1Alliance3年2月1周"},
      {"Giving", [&] { EnemyManager::GoToGiving("Player", "Party1", "hA", gift); }, "PlayerParty1Giving3年2月1周"},
      {"Broken", [] { EnemyManager::GoToBroken("Player", "Party1", "hA"); }, "Party1Broken3年2月1周"},
      {"Help", [] { EnemyManager::GoToHelp("Player", "Party1", "hA"); }, "Party1Help3年2月1周"},
      {"Alienate", [] { EnemyManager::GoToAlienate("Player", "Party1", "hA", "Party2"); }, "Party1Alienate3年2月1周"},
      {"Plunder", [] { EnemyManager::GoToPlunder("Player", "Party1", "h1", "h2", "h3"); }, "Party1Plunder3年2月1周"},
      {"FavorBoth", [] { EnemyManager::GoToFavorBoth("Player", "Party1", "hA", "Party2"); }, "Party1FavorBoth3年2月1周"},
      {"Surrender", [] { EnemyManager::GoToSurrender("Player", "Party1", "hA"); }, "Party1Surrender3年2月1周"},
      {"Hold", [] { EnemyManager::GoToHold("Player", "Party1", nullptr); }, "Party1Hold3年2月1周"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    // All cases share one state and the lines pile up, so each send is measured as growth by one.
    // The events are cleared instead, which lets the check below demand exactly one event per act.
    const std::size_t before = Lines().size();
    playerEvents.clear();
    c.send();
    ASSERT_EQ(Lines().size(), before + 1);
    auto line = Last();
    EXPECT_EQ(line->lineId, c.id);
    EXPECT_EQ(line->hostId, "Player");
    EXPECT_EQ(line->clientId, "Party1");
    EXPECT_EQ(InteractTypeName(line->eventType), c.act);
    // A sent line starts with one round to go and none in total, unlike an attack line, which has
    // 15 for both.
    EXPECT_EQ(line->lastTime, 1);
    EXPECT_EQ(line->totalTime, 0);
    EXPECT_FALSE(line->isDone || line->isOver);
    EXPECT_EQ(playerEvents, std::vector<std::string>{std::string("interaction/1/") + c.act});
  }
  // The fields each act carries.
  auto byId = [](const char* id) { return EnemyManager::GetEnemyEventDataByLineId(id); };
  // Compares pointers: the line keeps the very TradeData it was given, not a copy with the same
  // price.
  EXPECT_EQ(byId("Party1Import3年2月1周")->trade, trade);
  EXPECT_EQ(byId("Party1Import3年2月1周")->singleHeroID, "hA");
  EXPECT_EQ(byId("PlayerParty1Giving3年2月1周")->goods[0].count, 30);
  EXPECT_EQ(byId("Party1Alienate3年2月1周")->otherEnemyId, "Party2");
  EXPECT_EQ(byId("Party1FavorBoth3年2月1周")->otherEnemyId, "Party2");
  auto plunder = byId("Party1Plunder3年2月1周");
  // Joining the three ids checks every hero and their order at once, as a swap would give h2h1h3.
  EXPECT_EQ(plunder->hero1 + plunder->hero2 + plunder->hero3, "h1h2h3");
  // An act without a single hero leaves the field null, which is distinct from an empty string.
  // Hold gets there by being passed nullptr.
  EXPECT_TRUE(plunder->singleHeroID.IsNull());
  EXPECT_TRUE(byId("Party1Hold3年2月1周")->singleHeroID.IsNull());
}

TEST_F(MissionLines, BorrowingSendsNothingAndAnAttackLineIsNotStored) {
  EnemyManager::GoToBorrow("Player", "Party1");
  // The attack line is only built and handed back; storing it would be a separate step for the
  // caller.
  auto attack = EnemyManager::ConstructAttackLine("Party1", "Player");
  EXPECT_TRUE(Lines().IsNull() || Lines().size() == 0u);
  EXPECT_TRUE(playerEvents.empty());
  EXPECT_EQ(attack->eventType, InteractType::Attack);
  EXPECT_EQ(attack->hostId, "Party1");
  EXPECT_EQ(attack->clientId, "Player");
  EXPECT_EQ(attack->lastTime, 15);
  EXPECT_EQ(attack->totalTime, 15);
}

TEST_F(MissionLines, TheSameActToTheSameTribeInOneWeekRepeatsTheIdAndTheFirstLineAnswers) {
  EnemyManager::GoToAlliance("Player", "Party1", "hA");
  // The host is left out of an Alliance id, so Party2's line gets the same id as the player's. A
  // lookup by id returns the earlier one.
  EnemyManager::GoToAlliance("Party2", "Party1", "hB");  // another host, the same id
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0]->lineId, Lines()[1]->lineId);
  EXPECT_EQ(EnemyManager::GetEnemyEventDataByLineId("Party1Alliance3年2月1周"), Lines()[0]);
  EXPECT_EQ(EnemyManager::GetEnemyEventDataByLineId("nothing"), nullptr);
  // Arriving marks the first line of the id, whichever line arrived.
  EnemyManager::InteractReach(*Lines()[1]);
  EXPECT_TRUE(Lines()[0]->isDone);
  EXPECT_FALSE(Lines()[1]->isDone);
}

TEST_F(MissionLines, AnArrivingLineChangesThePairAndTellsWhatHappened) {
  // The first values describe the pair before the line arrives, the later ones the result and the
  // pair afterwards. The success flag does not say whether anything changed: gifts and surrenders
  // report false yet move the friend value, while an import reports true and moves nothing.
  struct Case {
    const char* what;
    const char* host;
    const char* client;
    InteractType type;
    int valueBefore;
    bool brotherBefore;
    bool success;
    const char* text;
    int value;
    bool brother, isOvercome, beOvercome;
  };
  // A gift adds 10 and stops at 100, so 50 becomes 60 and 95 becomes 100. Between two computer
  // tribes it is added twice, 50 to 70, though the text still says 10. A surrender goes from 30
  // straight to 100 and ends brotherhood, also telling 10.
  const Case cases[] = {
      {"import succeeds", "Player", "Party1", InteractType::Import, 50, true, true, "", 50, true, false, false},
      {"export succeeds", "Player", "Party1", InteractType::Outport, 50, false, true, "", 50, false, false, false},
      {"sowing discord succeeds", "Player", "Party1", InteractType::Alienate, 50, false, true, "", 50, false, false, false},
      {"favouring both succeeds", "Player", "Party1", InteractType::FavorBoth, 50, false, true, "", 50, false, false, false},
      {"the player's gift", "Player", "Party1", InteractType::Giving, 50, false, false,
       "赤岩部落与我们的关系有了变化，现在我们的关系为60（10）", 60, false, false, false},
      {"a gift near the top stops at 100", "Player", "Party1", InteractType::Giving, 95, false, false,
       "赤岩部落与我们的关系有了变化，现在我们的关系为100（10）", 100, false, false, false},
      {"a gift of two other tribes counts twice", "Party2", "Party1", InteractType::Giving, 50, false, false,
       "赤岩部落与青木部落关系有了变化，现在之间的关系为70（10）", 70, false, false, false},
      {"an alliance", "Player", "Party1", InteractType::Alliance, 50, false, true, "", 50, true, false, false},
      {"the player breaks", "Player", "Party1", InteractType::Broken, 50, true, true, "赤岩部落与我们断绝了同盟关系", 50,
       false, false, false},
      {"two other tribes break", "Party2", "Party1", InteractType::Broken, 50, true, true, "[赤岩部落]与[青木部落]断绝了同盟关系",
       50, false, false, false},
      {"the player surrenders", "Player", "Party1", InteractType::Surrender, 30, true, false,
       "赤岩部落与我们的关系有了变化，现在我们的关系为100（10）", 100, false, false, true},
      {"a tribe surrenders: the second view overwrites the flags", "Party2", "Party1", InteractType::Surrender, 30, true, false,
       "赤岩部落与青木部落关系有了变化，现在之间的关系为100（10）", 100, false, true, false},
      {"a release fails", "Player", "Party1", InteractType::Release, 50, true, false, "", 50, true, false, false},
      {"a plunder fails", "Player", "Party1", InteractType::Plunder, 50, true, false, "", 50, true, false, false},
      {"help is only done", "Player", "Party1", InteractType::Help, 50, true, false, "", 50, true, false, false},
      {"an attack is only done", "Player", "Party1", InteractType::Attack, 50, true, false, "", 50, true, false, false},
      {"a hold is only done", "Player", "Party1", InteractType::Hold, 50, true, false, "", 50, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses the id L1, and arrival marks the first line with that id. Without emptying
    // the list, the line of the first case would be marked instead of the current one. Clearing
    // the relations also makes the count of one below meaningful.
    GameManager::pdata->_relations = nullptr;
    GameManager::pdata->_enemyEventLine = nullptr;
    // Creates the pair's record, since the list was just cleared. It is asked for as client then
    // host, and the single record counted afterwards shows that the arrival found this one instead
    // of adding another.
    auto r = GameManager::GetRelationship(c.client, c.host);
    r->friendValue(c.valueBefore);
    r->isBrother = c.brotherBefore;
    auto line = Stored("L1", c.host, c.client, c.type);
    InteractResultData result = EnemyManager::InteractReach(*line);
    EXPECT_EQ(result.lineId, "L1");
    EXPECT_EQ(result.isSuccess, c.success);
    EXPECT_EQ(result.resultStr, c.text);
    EXPECT_TRUE(line->isDone);
    EXPECT_FALSE(line->isOver);
    EXPECT_EQ(GameManager::pdata->_relations.size(), 1u);  // the pair's one record
    EXPECT_EQ(r->friendValue(), c.value);
    EXPECT_EQ(r->isBrother, c.brother);
    EXPECT_EQ(r->isOvercome, c.isOvercome);
    EXPECT_EQ(r->beOvercome, c.beOvercome);
  }
}

TEST_F(MissionLines, ALineThatIsNotStoredStillTakesEffectButMarksNothing) {
  auto stray = std::make_shared<EnemyEventLineData>();
  stray->lineId = "stray";
  stray->hostId = "Player";
  stray->clientId = "Party1";
  stray->eventType = InteractType::Alliance;
  // The relation changes from the fields of the line passed in, whereas the done mark goes to a
  // stored line found by id. With no such line, nothing is marked and the call still succeeds.
  EXPECT_TRUE(EnemyManager::InteractReach(*stray).isSuccess);
  EXPECT_TRUE(GameManager::GetRelationship("Player", "Party1")->isBrother);
  EXPECT_FALSE(stray->isDone);
}

TEST_F(MissionLines, HelpMarksTheStoredLineDoneAndChangesNothingElse) {
  auto line = Stored("H", "Player", "Party1", InteractType::Help);
  EnemyManager::Help(*line);
  EXPECT_TRUE(line->isDone);
  // Not even a default record for the pair is created, so the list may still be null.
  EXPECT_TRUE(GameManager::pdata->_relations.IsNull() || GameManager::pdata->_relations.size() == 0u);
}

TEST_F(MissionLines, TheStateSettersWriteTheThreeFlags) {
  struct Case {
    const char* what;
    void (*set)(RelationshipData&);
    bool brother, isOvercome, beOvercome;
  };
  const Case cases[] = {
      {"brother", &EnemyManager::SetRelationStateBrother, true, false, false},
      {"idle", &EnemyManager::SetRelationStateIdle, false, false, false},
      {"father", &EnemyManager::SetRelationStateFather, false, false, true},
      {"son", &EnemyManager::SetRelationStateSon, false, true, false},
  };
  for (const Case& c : cases) {
    // Starting from all clear and from all set shows that a setter writes all three flags, not
    // just its own. From all set, brother must also clear isOvercome and beOvercome.
    for (bool start : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (start ? " from all set" : " from none"));
      RelationshipData r("A", "B");
      r.isBrother = r.isOvercome = r.beOvercome = start;
      c.set(r);
      EXPECT_EQ(r.isBrother, c.brother);
      EXPECT_EQ(r.isOvercome, c.isOvercome);
      EXPECT_EQ(r.beOvercome, c.beOvercome);
      // 80 is the value a new record starts with, and the state setters leave it alone.
      EXPECT_EQ(r.friendValue(), 80);
    }
  }
  // Both calls give the same record although the tribes are named in opposite order.
  EXPECT_EQ(EnemyManager::GetRelationInEnemy("Party1", "Player"), GameManager::GetRelationship("Player", "Party1"));
}

TEST_F(MissionLines, ATribeKnowsALineGoesOneWayAndGetsItsActionPointsBack) {
  auto party1 = Party("Party1");
  EXPECT_FALSE(party1->IsContainEventBetweenTwoParty("Player", "Party1"));  // no lines at all
  EnemyManager::GoToHelp("Player", "Party1", "hA");
  // The direction matters: only host Player to client Party1 matches the stored line, not the
  // reverse. The tribe asked need not be the host.
  EXPECT_TRUE(party1->IsContainEventBetweenTwoParty("Player", "Party1"));
  EXPECT_FALSE(party1->IsContainEventBetweenTwoParty("Party1", "Player"));
  EXPECT_FALSE(party1->IsContainEventBetweenTwoParty("Player", "Party2"));
  party1->ActiveValue = 7;
  // Brings the points back to the full 100 from 7, rather than adding 100 to what was left.
  party1->RecoverActiceValue();
  EXPECT_EQ(party1->ActiveValue, 100);
}

}  // namespace
