// The old battle mode's small behaviours that its screens still carry: the countdown before a
// battle, the title that goes after its time, the result dialog's log and close, the go-war
// list of barracks, and the addition of hit parts.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/lineup/BattleModeRecords.h"
#include "military/lineup/BattlePanels.h"
#include "military/lineup/LineupPanel.h"
#include "tests/military/hero/HeroScreenWorld.h"

namespace heroscreentest {
namespace {

// The nodes txt and btn bear the names of the panel fields the tests read, and nothing else in the
// template links them, so a node and its field must be renamed together.
constexpr const char* kParts = R"({"name": "Parts", "components": [{"type": "Canvas", "sortOrder": 100}], "children": [
  {"name": "ready", "components": [{"type": "BattleReadyPanel"}], "children": [
    {"name": "txt", "components": [{"type": "Text"}]},
    {"name": "btn", "components": [{"type": "Image"}, {"type": "Button"}]}]},
  {"name": "title", "components": [{"type": "BattleTitleAnimation"}], "children": [
    {"name": "contentTxt", "components": [{"type": "Text"}]}]}]})";

// The row node is the pattern for the list's items and starts inactive, which keeps it out of any
// count of active rows. militaryHouseGo starts inactive too; otherwise the check that the empty
// place opens it would prove nothing. Only icon_1 has a picture and a level text, as only that
// icon's content is checked.
constexpr const char* kGoWar = R"({"name": "GoWarPanel", "components": [{"type": "Canvas", "sortOrder": 100},
  {"type": "GoWarPanel", "itemPrefab": "row", "itemContainer": "rows"}], "children": [
  {"name": "goBtn", "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "militaryHouseGo", "active": false, "components": [{"type": "LineupPanelMilitaryBasePanel"}]},
  {"name": "rows", "children": [
    {"name": "row", "active": false, "components": [{"type": "Image"}, {"type": "Button"}, {"type": "GoWarPanelItem"}], "children": [
      {"name": "icon_1", "components": [{"type": "LineupHeroIcon"}], "children": [{"name": "img", "components": [{"type": "Image"}]},
        {"name": "lv", "components": [{"type": "Text"}]}]},
      {"name": "icon_2", "components": [{"type": "LineupHeroIcon"}]},
      {"name": "icon_3", "components": [{"type": "LineupHeroIcon"}]},
      {"name": "unSetGo"},
      {"name": "dropBtn", "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]})";

// Both icons lie under meIcons and the template has none for the other side; the icon lookup at
// the end of the dialog's test depends on this.
constexpr const char* kOver = R"({"name": "BattleOverPanel", "components": [{"type": "Canvas", "sortOrder": 100},
  {"type": "BattleOverPanel", "itemPrefab": "line", "itemContainer": "log"}], "children": [
  {"name": "okBtn", "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "enemyNameTxt", "components": [{"type": "Text"}]},
  {"name": "meHpTxt", "components": [{"type": "Text"}]},
  {"name": "meHpBar", "components": [{"type": "Image"}]},
  {"name": "meIcons", "children": [
    {"name": "a", "components": [{"type": "LineupHeroIcon"}]}, {"name": "b", "components": [{"type": "LineupHeroIcon"}]}]},
  {"name": "log", "children": [{"name": "line", "active": false, "components": [{"type": "Text"}]}]}]})";

class BattleModeTest : public HeroScreenWorld {
 protected:
  void SetUp() override {
    HeroScreenWorld::SetUp();
    // The templates must be written before a test opens a screen. They are stored with the .json
    // ending but opened without it, as in CreateScreen("PanelPrefabs/Parts").
    Write("PanelPrefabs/Parts.json", kParts);
    Write("PanelPrefabs/GoWarPanel.json", kGoWar);
    Write("PanelPrefabs/BattleOverPanel.json", kOver);
  }
};

TEST_F(BattleModeTest, TheCountdownShowsWholeSecondsAndStartsTheBattleOnce) {
  engine::GameObject* root = UIManager::CreateScreen("PanelPrefabs/Parts");
  ASSERT_NE(root, nullptr);
  auto* ready = root->Find("ready")->GetComponent<BattleReadyPanel>();
  int started = 0;
  // The text drops the fraction: one frame after 3 s it shows 2, and after 1.5 s more just under
  // 1.5 s are left, so it shows 1. The next 2 s run past zero and fire the callback.
  ready->Init(3, [&] { ++started; });
  Step();
  EXPECT_EQ(ready->txt->text, "距离战斗开始还有2秒") << "3 s less one frame, cut to whole seconds";
  Seconds(1.5f);
  EXPECT_EQ(ready->txt->text, "距离战斗开始还有1秒");
  EXPECT_EQ(started, 0);
  Seconds(2);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(ready->startTimer);
  // Once it has run out, the timer stands at exactly 4 and no longer counts, and the panel has
  // hidden itself. That is why the second half has to activate it again before Init.
  EXPECT_FLOAT_EQ(ready->timer, 4.0f);
  EXPECT_FALSE(ready->gameObject()->activeSelf());

  // The button starts it at once.
  ready->gameObject()->SetActive(true);
  ready->Init(10, [&] { ++started; });
  ready->btn->onClick.Invoke();
  Step(5);
  // The counter stood at 1 after the first run, so 2 means the click ran the callback once and the
  // steps after it did not run it again, though most of the 10 s were left.
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(ready->gameObject()->activeSelf());
}

TEST_F(BattleModeTest, TheTitleRunsItsCallbackAfterItsTimeAndGoes) {
  engine::GameObject* root = UIManager::CreateScreen("PanelPrefabs/Parts");
  engine::GameObject* title = root->Find("title");
  int done = 0;
  title->GetComponent<BattleTitleAnimation>()->Init({"第一回合", [&] { ++done; }, 1.0f});
  EXPECT_EQ(title->Find("contentTxt")->GetComponent<engine::Text>()->text, "第一回合");
  Seconds(0.5f);
  EXPECT_EQ(done, 0);
  // 0.5 s and 0.7 s make 1.2 s, just past the title's time of 1 s.
  Seconds(0.7f);
  EXPECT_EQ(done, 1);
  // Looked up by name, not through the title pointer, which must not be used once the object may
  // be destroyed.
  EXPECT_EQ(engine::World::Find("title"), nullptr);
}

TEST_F(BattleModeTest, TheGoWarListKeepsBarracksAndOneEmptyPlace) {
  auto house = AddBuilding<SoilderHouseData>("soilderhouse1", 100000001, Dot(4, 4));
  Hero("r", "rock", 3);
  // This hero is what icon_1 of the barracks row shows later: "rock" becomes the end of the
  // picture's path and 3 the level text.
  house->Dot1().HeroOnlyId = "r";
  Begin();
  // The go-war dialog has no dialog name: it is made from its template and filled directly.
  engine::GameObject* o = UIManager::CreateScreen("PanelPrefabs/GoWarPanel");
  ASSERT_NE(o, nullptr);
  auto* p = o->GetComponent<GoWarPanel>();
  ASSERT_NE(p, nullptr);
  p->Init(std::make_shared<GoAttackData>("home", "away"));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->goAttackData, nullptr);
  EXPECT_EQ(p->goAttackData->clientPlaceId, "away");
  // Gathers the visible rows anew at each call, because adding and dropping barracks changes the
  // list. Handles that are empty and rows that are switched off are skipped, so itemList itself
  // may be longer than the result.
  auto rows = [&] {
    std::vector<GoWarPanelItem*> out;
    for (auto& r : p->itemList)
      if (r.get() && r.get()->activeSelf()) out.push_back(r.get()->GetComponent<GoWarPanelItem>());
    return out;
  };
  ASSERT_EQ(rows().size(), 1u) << "only the empty place";
  EXPECT_FALSE(rows()[0]->isContain);
  rows()[0]->btn->onClick.Invoke();
  EXPECT_TRUE(p->militaryHouseGo->activeSelf()) << "the empty place opens the barracks list";

  p->AddHouse(100000001);
  // The barracks row comes first and the empty place moves behind it, so rows()[0] now means the
  // barracks.
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_TRUE(p->CheckEquipSoilderhouse(100000001));
  EXPECT_TRUE(rows()[0]->isContain);
  EXPECT_EQ(rows()[0]->icon_1->img->sprite, "Art/HeroPic/rock");
  EXPECT_EQ(rows()[0]->icon_1->lv->text, "3");
  EXPECT_FALSE(rows()[0]->unSetGo->activeSelf());
  rows()[0]->dropBtn->onClick.Invoke();
  EXPECT_FALSE(p->CheckEquipSoilderhouse(100000001));
  ASSERT_EQ(rows().size(), 1u);

  // Ten barracks fill the list: no empty place after them.
  for (int i = 0; i < 10; ++i) p->AddHouse(100000001);
  // All ten calls pass the same id and each still makes a row, so AddHouse does not drop
  // duplicates. Ten rows and not eleven show that the empty place is gone.
  EXPECT_EQ(rows().size(), 10u);
  EXPECT_TRUE(rows().back()->isContain);
}

TEST_F(BattleModeTest, TheResultDialogLogsColouredLinesAndClosesWithoutABattle) {
  auto d = std::make_shared<BattleOverData>();
  d->enemyName = "赤岩部落";
  // One message for each colour code the test covers: 1 gives red, 2 blue and 3 black. The dialog
  // puts a dot before each text and keeps the order of the messages.
  for (auto [text, colour] : {std::pair<const char*, int>{"我方出击", 1}, {"敌方溃退", 2}, {"战斗结束", 3}}) {
    MsgData m;
    m.content = text;
    m.color = colour;
    d->msgs.push_back(m);
  }
  Begin();
  auto* p = dynamic_cast<BattleOverPanel*>(UIManager::ShowPanel(PanelName::BattleOverPanel, d, false));
  ASSERT_NE(p, nullptr);
  Step();
  std::vector<std::string> lines;
  std::vector<engine::Color> colours;
  for (auto& r : p->itemList)
    if (r.get() && r.get()->activeSelf()) {
      lines.push_back(r.get()->GetComponent<engine::Text>()->text);
      colours.push_back(r.get()->GetComponent<engine::Text>()->color);
    }
  EXPECT_EQ(lines, (std::vector<std::string>{"·我方出击", "·敌方溃退", "·战斗结束"}));
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[0], (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(colours[1], (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(colours[2], engine::Color::Black());
  EXPECT_EQ(p->enemyNameTxt->text, "赤岩部落");
  // The data sets no hit points, so the bar's share would be 0 divided by 0. It has to come out as
  // 0; a NaN would fail the float comparison.
  EXPECT_EQ(p->meHpTxt->text, "0/0");
  EXPECT_FLOAT_EQ(p->meHpBar->fillAmount, 0.0f);
  // The icons start hidden; the last icon at a place is the one found.
  ASSERT_EQ(p->meIcons.size(), 2u);
  EXPECT_FALSE(p->meIcons[0]->gameObject()->activeSelf());
  p->meIcons[0]->x = 1;
  p->meIcons[1]->x = 1;
  // Both icons now have x = 1 and an untouched y, so they share the place (1, 0) and the search
  // must return the later one. Asked for the other side, it finds no icon and returns null.
  EXPECT_EQ(p->GetIcon(1, 0, true), p->meIcons[1]);
  EXPECT_EQ(p->GetIcon(1, 0, false), nullptr);
  // No battle scene: the battle is not over, so the dialog only closes.
  p->okBtn->onClick.Invoke();
  // The close is checked only after a number of frames, so it need not be finished within the
  // click.
  Step(40);
  EXPECT_FALSE(IsOpen("BattleOverPanel"));
}

TEST(AttackDataTest, AdditionAddsEveryPartIntoTheLeftRecord) {
  AttackData a;
  a.damage = 10;
  a.exAtkDamage = 1;
  a.backDamage = -2;
  AttackData b;
  b.damage = 5;
  b.exAtkDamage = 2;
  b.exMagicDamage = 3;
  b.defMagicDamage = 4;
  b.defAtkDamage = 6;
  b.backDamage = 7;
  // The operator must return the left record itself and not a copy, hence the comparison of
  // addresses.
  AttackData& sum = (a += b);
  EXPECT_EQ(&sum, &a);
  EXPECT_EQ(a.damage, 15);
  EXPECT_EQ(a.exAtkDamage, 3);
  EXPECT_EQ(a.exMagicDamage, 3);
  EXPECT_EQ(a.defMagicDamage, 4);
  EXPECT_EQ(a.defAtkDamage, 6);
  // The parts are added with their sign and without a floor: -2 + 7 = 5. The parts never set in
  // the left record count as 0, so they end up equal to the right record's.
  EXPECT_EQ(a.backDamage, 5);
  EXPECT_EQ(b.damage, 5) << "the right record is unchanged";
}

}  // namespace
}  // namespace heroscreentest
