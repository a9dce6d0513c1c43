// The HUD's interaction box: one row for each of the player's mission lines not yet done, rows
// hidden and reused by the next refresh.
#include "tests/tribes/friends/RelationsWorld.h"

#include "core/relations/EnemyEventLineData.h"
#include "core/state/PlayerData.h"
#include "tribes/interact/InteractBox.h"
#include "tribes/interact/InteractBoxItem.h"

namespace relationstest {
namespace {

// Fixture for a box that reads its lines from GameManager::pdata only when it is refreshed. The
// tests change the stored lines, call Refesh and then count the rows. The pointer is taken from
// the instantiated object, so it must not outlive that object.
class InteractBoxTest : public RelationsWorld {
 protected:
  InteractBox* box = nullptr;

  void SetUp() override {
    RelationsWorld::SetUp();
    // The HUD's block as the shipped HUD carries it.
    Write("PanelPrefabs/TestInteractBox.json", R"({"name": "interBox", "components": [{"type": "InteractBox", "item": "item", "itemContainer": "."}],
      "children": [{"name": "item", "components": [{"type": "InteractBoxItem"}],
                    "children": [{"name": "txt", "components": [{"type": "Text", "text": ""}]}]}]})");
    // The template has to be written before this call, which looks it up by the same path without
    // the extension.
    engine::GameObject* o = engine::Templates::Instantiate("PanelPrefabs/TestInteractBox");
    ASSERT_NE(o, nullptr);
    box = o->GetComponent<InteractBox>();
    ASSERT_NE(box, nullptr);
  }
  // Appends one line to the player's data and leaves the box alone, so a row can show only after
  // the next Refesh.
  static void AddLine(const std::string& host, const std::string& client, bool done) {
    auto l = std::make_shared<EnemyEventLineData>();
    l->hostId = host;
    l->clientId = client;
    l->isDone = done;
    GameManager::pdata->_enemyEventLine.EnsureCreated().Add(l);
  }
};

TEST_F(InteractBoxTest, OnlyThePlayersLinesNotYetDoneMakeRows) {
  GameManager::pdata->PlayerTribeId = "Player";
  box->Refesh();
  EXPECT_EQ(box->ShownRows(), 0) << "no line at all";
  AddLine("Player", "Party1", false);
  AddLine("Party2", "Player", false);
  AddLine("Player", "Party3", true);
  AddLine("Party1", "Party2", false);
  box->Refesh();
  // The player counts on either side of a line: as host with Party1 and as client of Party2. The
  // done line and the one between Party1 and Party2 give no row, so four lines make 2.
  EXPECT_EQ(box->ShownRows(), 2);
  EXPECT_FALSE(box->item->activeSelf()) << "the template itself stays hidden";
}

TEST_F(InteractBoxTest, ARefreshHidesTheRowsAndReusesThemInsteadOfMakingNewOnes) {
  GameManager::pdata->PlayerTribeId = "Player";
  AddLine("Player", "Party1", false);
  AddLine("Player", "Party2", false);
  box->Refesh();
  // Plain addresses, kept only to be compared with the pool after the second refresh. Equal counts
  // alone would not show that the rows are the same objects.
  std::vector<engine::GameObject*> first;
  for (const auto& r : box->pool) first.push_back(r.get());
  ASSERT_EQ(first.size(), 2u);
  box->Refesh();
  ASSERT_EQ(box->pool.size(), 2u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(box->pool[i].get(), first[i]);
  EXPECT_EQ(box->ShownRows(), 2);
  GameManager::pdata->_enemyEventLine.Clear();
  box->Refesh();
  EXPECT_EQ(box->ShownRows(), 0);
  EXPECT_EQ(box->pool.size(), 2u) << "hidden, not destroyed";
  AddLine("Party1", "Player", false);
  box->Refesh();
  // One line now meets two pooled rows: one row is shown again, the other stays hidden and nothing
  // is added.
  EXPECT_EQ(box->pool.size(), 2u);
  EXPECT_EQ(box->ShownRows(), 1);
}

}  // namespace
}  // namespace relationstest
