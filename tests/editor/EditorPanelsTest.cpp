// The editor's catalogues, list views, inspector, warehouse editor and tribe and hero panels.
#include <algorithm>
#include <any>

#include "EditorFixture.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/state/HeroData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "editor/panels/EditorCatalogues.h"
#include "editor/panels/GameEditorPartyPanels.h"
#include "editor/panels/GameEditorWarehousePanel.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "military/barracks/SoilderHouseData.h"

namespace {

using editortest::EditorTest;

// Reads the shown rows and not the pool, which also keeps hidden rows with old texts.
std::vector<std::string> RowTexts(const GameEditorContainer& c) {
  std::vector<std::string> out;
  for (engine::GameObject* row : c.ShownRows()) out.push_back(row->GetComponent<GameEditorContainerItem>()->txt->text);
  return out;
}

// Clicks the shown row with this text.
bool ClickRow(const GameEditorContainer& c, const std::string& text) {
  // The first match wins when two rows share a text, as two heroes of one kind do. The handler is
  // invoked directly, so a row can be clicked even where another panel covers it.
  for (engine::GameObject* row : c.ShownRows()) {
    auto* item = row->GetComponent<GameEditorContainerItem>();
    if (item->txt->text != text) continue;
    item->btn->onClick.Invoke();
    // Leaves at once, because the handler may have refreshed the very list being walked.
    return true;
  }
  return false;
}

// A null control counts as not shown, and so does one whose own flag is on but whose parent is
// hidden.
bool Shown(engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }

TEST_F(EditorTest, TheBuildingCatalogueIsBuiltOnceAndKeepsItsFirstAction) {
  Open();
  auto* catalogue = Hub().buildingPanel->GetComponent<GameEditoBuildingPanel>();
  // The rows are made by the first opening and not with the scene.
  EXPECT_FALSE(catalogue->datas) << "absent until the first opening";
  Hub().BuildingBtn->SetIsOn(true);
  Frames(1);
  ASSERT_TRUE(catalogue->datas);
  const std::size_t entries = catalogue->entries.size();
  // One entry for each row of the shop table, so the count follows the table and not a number
  // fixed here.
  EXPECT_EQ(entries, KivaConfigReader::ConfigReader::Get<KivaConfigReader::BuildingShopConfig>().size());
  EXPECT_EQ(Hub().Brush, EditorBrush::Null) << "only choosing an entry changes the brush";
  auto* first = catalogue->entries[2]->GetComponent<GameEditorBuildingItem>();
  EXPECT_EQ(first->txt->text, "茅屋");
  EXPECT_EQ(first->img->sprite, "Art/buildingIcon/house");
  first->btn->onClick.Invoke();
  EXPECT_EQ(Hub().Brush, EditorBrush::Building);
  EXPECT_EQ(Hub().CurrentMapItem->PrefabId, "house");
  // The chosen record is a pattern with the stand-by id 1. A building painted from it draws an id
  // of its own from the counter.
  EXPECT_EQ(Hub().CurrentMapItem->Mid, 1);
  EXPECT_FALSE(catalogue->gameObject()->activeSelf()) << "a choice hides it";
  // Opened again: shown, nothing made anew; the entries keep the first callback.
  bool other = false;
  // This second callback is dropped: the entries were bound at the first opening, so the click
  // below still sets the hub's current item.
  catalogue->Open([&other](std::shared_ptr<MapBuildingData>) { other = true; });
  EXPECT_EQ(catalogue->entries.size(), entries);
  catalogue->entries[3]->GetComponent<GameEditorBuildingItem>()->btn->onClick.Invoke();
  EXPECT_FALSE(other);
  EXPECT_EQ(Hub().CurrentMapItem->PrefabId, "stonehouse");
}

TEST_F(EditorTest, TheSceneryCatalogueChoosesTheScenerysProp) {
  Open();
  // A brush other than Null is set first, so that opening the catalogue can be seen to leave it
  // alone.
  Hub().Brush = EditorBrush::Road;
  Hub().EnvirBtn->SetIsOn(true);
  Frames(1);
  EXPECT_EQ(Hub().Brush, EditorBrush::Road);
  auto* catalogue = Hub().EnviroPanel->GetComponent<GameEditorEnviromentPanel>();
  auto* entry = catalogue->entries[0]->GetComponent<GameEditorEnviromentPanelItem>();
  EXPECT_EQ(entry->txt->text, "grass1");
  EXPECT_EQ(entry->img->sprite, "Art/EnviromentsPic/grass1");
  entry->btn->onClick.Invoke();
  EXPECT_EQ(Hub().CurrentEnvirId, "grass1");
  EXPECT_EQ(Hub().Brush, EditorBrush::Enviroment);
  // Turning a toggle off never changes the brush.
  Hub().EnvirBtn->SetIsOn(false);
  EXPECT_EQ(Hub().Brush, EditorBrush::Enviroment);
}

TEST_F(EditorTest, AListViewKeepsItsRowsAndReusesTheHiddenOnes) {
  Open();
  // Binds the panel's controls without opening it, so that its list can be filled directly.
  Hub().PartyPanel->Bind();
  auto* list = Hub().PartyPanel->NowContaner;
  ASSERT_TRUE(list);
  std::vector<EditorListPackage> five(5), three(3);
  for (int i = 0; i < 5; ++i) five[static_cast<std::size_t>(i)].content = "r" + std::to_string(i);
  for (int i = 0; i < 3; ++i) three[static_cast<std::size_t>(i)].content = "s" + std::to_string(i);
  int clicked = -1;
  // The row hands its data back to the callback as std::any, and any_cast throws unless the type
  // is exactly the one stored, here int.
  three[1].data = 7;
  three[1].Call = [&clicked](const std::any& d) { clicked = std::any_cast<int>(d); };
  list->Refresh(five);
  list->Refresh(three);
  // Three rows are shown and two wait hidden. Refreshing with five again uses those two, so the
  // pool stays at five.
  EXPECT_EQ(list->Pool.size(), 5u);
  EXPECT_EQ(RowTexts(*list), (std::vector<std::string>{"s0", "s1", "s2"}));
  EXPECT_TRUE(ClickRow(*list, "s1"));
  EXPECT_EQ(clicked, 7);
  list->Refresh(five);
  EXPECT_EQ(list->Pool.size(), 5u) << "no new row while hidden ones are left";
}

TEST_F(EditorTest, BindingAnInputFieldDoesNotFireItsCallbackForTheShownValue) {
  Open();
  auto* field = Buildings().BuildingDetail->Lv;
  int calls = 0;
  // The shown value is put in without calling back. Otherwise selecting a building would already
  // count as an edit of its record.
  field->Refresh("lv", [&calls](const std::string&) { ++calls; }, "3");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(field->ipf->text(), "3");
  EXPECT_EQ(field->txt->text, "lv");
  // A change of text after binding does reach the callback, once.
  field->ipf->SetText("4");
  EXPECT_EQ(calls, 1);
}

TEST_F(EditorTest, TheInspectorShowsTheSectionsOfTheRecordsClass) {
  Open();
  Place("house", 10, 10);
  Place("soilderhouse1", 20, 20);
  Place("warehouse", 30, 30);
  Place("totem1", 40, 40);
  auto* page = Buildings().BuildingDetail;
  // Gives one digit per control, 1 for shown, in the order level, id, people, slots 1 to 3,
  // warehouse, tribe, totem name. A warehouse reads 110000100: level, id and its goods button.
  const auto shown = [&] {
    std::string s;
    for (auto* b : std::initializer_list<engine::Behaviour*>{page->Lv, page->Mid, page->People, page->Dot1, page->Dot2,
                                                             page->Dot3, page->warehouseBtn, page->partyBtn, page->totemName1})
      s += Shown(b) ? "1" : "0";
    return s;
  };
  Press(0, 10, 10);
  EXPECT_EQ(page->BuildingName->text, "茅屋");
  EXPECT_EQ(shown(), "111000000") << "level, id, people";
  auto house = std::dynamic_pointer_cast<HouseData>(MainOn(10, 10));
  // Takes effect as soon as the text changes, with no confirming step, and negative numbers are
  // accepted.
  page->People->ipf->SetText("-7");
  EXPECT_EQ(house->currentPopulation, -7) << "no bound";
  page->People->ipf->SetText("");
  EXPECT_EQ(house->currentPopulation, -7) << "an empty text changes nothing";
  Press(0, 20, 20);
  auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(MainOn(20, 20));
  // The slots shown follow the record's own MaxDotCount: a barracks with one slot shows the first
  // alone, one with more shows all three.
  EXPECT_EQ(shown(), barracks->MaxDotCount() > 1 ? "110111000" : "110100000");
  EXPECT_TRUE(barracks->Dot1().IsBuilt) << "showing a slot marks it built";
  EXPECT_EQ(page->Dot1->drop->captionText(), "Null");
  ASSERT_EQ(page->Dot1->drop->options().size(), 8u);
  EXPECT_EQ(page->Dot1->drop->options()[1].text, "artillery");
  // Picking an option writes to the record at once. Index 0 is Null, so 3 is the third troop type
  // on the list.
  page->Dot1->drop->SetValue(3);
  EXPECT_EQ(barracks->Dot1().Type, HeroType::bowman);
  Press(0, 30, 30);
  EXPECT_EQ(shown(), "110000100");
  EXPECT_EQ(page->warehouseBtn->txt->text, "") << "the warehouse button's label is blank";
  Press(0, 40, 40);
  EXPECT_EQ(shown(), "110000011");
  auto totem = std::dynamic_pointer_cast<TotemData>(MainOn(40, 40));
  // Looking at a totem can change the scenario: the name is written into the record and not merely
  // displayed.
  EXPECT_EQ(totem->TotemName, "未命名") << "showing an unnamed totem names it";
  EXPECT_EQ(page->partyBtn->txt->text, "荒野");
  totem->SetPartyId("Party77");
  // The page does not watch the record, so a tribe changed from outside appears after a refresh. A
  // tribe id with no known name is shown behind three question marks.
  page->Refresh(totem);
  EXPECT_EQ(page->partyBtn->txt->text, "???Party77");
}

TEST_F(EditorTest, ASlotRowShowsItsHerosTablePicture) {
  Open();
  auto hero = std::make_shared<HeroData>();
  // OnlyId names this one hero in the scenario, HeroId its row in the table. The slot stores the
  // first, and the picture is found through the second.
  hero->OnlyId = "h30";
  hero->HeroId = "h3";
  Data().heros.EnsureCreated().Add(hero);
  Place("soilderhouse1", 20, 20);
  auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(MainOn(20, 20));
  // Set before the press, because the page reads the slot when the building is selected.
  barracks->Dot1().HeroOnlyId = "h30";
  Press(0, 20, 20);
  EXPECT_EQ(Buildings().BuildingDetail->Dot1->img->sprite, "Art/HeroPic/h3");
}

TEST_F(EditorTest, TheTribePickWritesToTheRecordShownWhenPicking) {
  Open();
  // The picker lists the scenario's tribes, so one has to exist for a second row to appear beside
  // the wild.
  Data().Parties.EnsureCreated().Add(std::make_shared<PartyData>("Player"));
  Place("totem1", 10, 10);
  Place("totem1", 20, 20);
  auto* page = Buildings().BuildingDetail;
  Press(0, 10, 10);
  page->partyBtn->btn->onClick.Invoke();
  auto* picker = Hub().PartySelectPanel;
  ASSERT_TRUE(Shown(picker));
  EXPECT_EQ(RowTexts(*picker->Container), (std::vector<std::string>{"空", "我的部落"}));
  // Another building selected before the pick (the picker covers the middle of the screen).
  page->Refresh(MainOn(20, 20));
  ClickRow(*picker->Container, "我的部落");
  // The pick goes to the record the page holds at that moment. Opened for (10,10) but picked after
  // the page moved to (20,20), it changes the second totem and leaves the first in the wild.
  EXPECT_EQ(MainOn(20, 20)->PartyId(), "Player");
  EXPECT_EQ(MainOn(10, 10)->PartyId(), "Wild");
  EXPECT_FALSE(Shown(picker));
}

TEST_F(EditorTest, ThePickerOffersTheWildFirstEvenWithoutTribes) {
  Open();
  std::string got;
  // The picker passes a tribe id as std::string. For the first row that is Wild, which differs
  // from the label on the row.
  Hub().OpenPartySelectPanel([&got](const std::any& d) { got = std::any_cast<std::string>(d); });
  auto* picker = Hub().PartySelectPanel;
  EXPECT_EQ(RowTexts(*picker->Container), (std::vector<std::string>{"空"}));
  EXPECT_EQ(picker->Container->ShownRows()[0]->GetComponent<GameEditorContainerItem>()->image->sprite, "Art/enemyPic/");
  ClickRow(*picker->Container, "空");
  EXPECT_EQ(got, "Wild");
}

TEST_F(EditorTest, TheWarehouseEditorMovesGoodsBetweenTheTableAndTheWarehouse) {
  Open();
  Place("warehouse", 30, 30);
  auto w = std::dynamic_pointer_cast<WareHouseData>(MainOn(30, 30));
  Press(0, 30, 30);
  Buildings().BuildingDetail->warehouseBtn->btn->onClick.Invoke();
  auto* panel = Hub().WarehouPanel;
  ASSERT_TRUE(Shown(panel));
  // A copy of the texts taken before the clicks, so the later counts are measured against the full
  // table.
  const auto table = RowTexts(*panel->ConfigContaner);
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0], "金币");
  ClickRow(*panel->ConfigContaner, "粮食");
  ASSERT_EQ(w->Goods().size(), 1u);
  EXPECT_EQ(w->Goods()[0]->GoodsId, "food");
  // Goods clicked in the table start as a stack of one; larger counts are typed in afterwards.
  EXPECT_EQ(w->Goods()[0]->Count, 1);
  EXPECT_EQ(RowTexts(*panel->ConfigContaner).size(), table.size() - 1) << "the goods left the table";
  // Choosing the stack in the warehouse list makes it the current goods, which the count field and
  // the delete button act on.
  ClickRow(*panel->NowContaner, "粮食");
  panel->CountIpf->ipf->SetText("250");
  EXPECT_EQ(w->Goods()[0]->Count, 250);
  ClickRow(*panel->ConfigContaner, "金币");
  // Food is chosen again so that the deletion hits it and not the coins just added.
  ClickRow(*panel->NowContaner, "粮食");
  panel->DeleteBtn->onClick.Invoke();
  ASSERT_EQ(w->Goods().size(), 1u);
  EXPECT_EQ(panel->CurrentGoods->GoodsId, "coin") << "the first stack left is chosen";
  EXPECT_EQ(RowTexts(*panel->ConfigContaner).size(), table.size() - 2) << "offered again only at the next opening";
  // Opening rebuilds the table from what the warehouse holds now. Food is offered again and the
  // coins alone are missing, so one row is absent where it was two before.
  panel->Open(w);
  EXPECT_EQ(RowTexts(*panel->ConfigContaner).size(), table.size() - 1);
  panel->CloseBtn->onClick.Invoke();
  EXPECT_FALSE(Shown(panel));
}

TEST_F(EditorTest, TheTribeAndHeroPanelsAddTribesAndHeroes) {
  Open();
  Hub().partyBtn->onClick.Invoke();
  auto* party = Hub().PartyPanel;
  ASSERT_TRUE(Shown(party));
  EXPECT_TRUE(RowTexts(*party->NowContaner).empty());
  ASSERT_TRUE(ClickRow(*party->ConfigContaner, "我的部落"));
  EXPECT_EQ(RowTexts(*party->NowContaner), (std::vector<std::string>{"我的部落"}));
  // A tribe already in the scenario is no longer offered, so it cannot be added a second time.
  for (const std::string& t : RowTexts(*party->ConfigContaner)) EXPECT_NE(t, "我的部落");
  // Clicking a tribe in the scenario's list leads on to its heroes.
  ClickRow(*party->NowContaner, "我的部落");
  auto* heroes = Hub().HerosPanel;
  ASSERT_TRUE(Shown(heroes));
  EXPECT_EQ(heroes->CurrentParty, "Player");
  // The names come from the hero table, so the test does not depend on how the heroes are called
  // there.
  const std::string h3 = HeroData(*KivaConfigReader::HeroConfig::Find("h3"), "").HeroName();
  const std::string h12 = HeroData(*KivaConfigReader::HeroConfig::Find("h12"), "").HeroName();
  ClickRow(*heroes->ConfigContaner, h3);
  ClickRow(*heroes->ConfigContaner, h3);
  ClickRow(*heroes->ConfigContaner, h12);
  std::vector<std::string> ids;
  for (const auto& h : Data().heros.View()) ids.push_back(h->OnlyId);
  // An OnlyId is the HeroId followed by a number from 0: two heroes of h3 get h30 and h31, the one
  // of h12 gets h120.
  EXPECT_EQ(ids, (std::vector<std::string>{"h30", "h31", "h120"}));
  const auto table = RowTexts(*heroes->ConfigContaner);
  EXPECT_EQ(std::count(table.begin(), table.end(), h12), 0) << "a unique hero once";
  EXPECT_EQ(std::count(table.begin(), table.end(), h3), 1);
  for (const auto& h : Data().heros.View()) EXPECT_EQ(h->LocalParty, "Player");

  // The detail: level and owner.
  ClickRow(*heroes->NowContaner, h3);
  // Both h3 rows carry the same name, and ClickRow takes the first, which is h30.
  EXPECT_EQ(heroes->CurrentHero->OnlyId, "h30");
  heroes->LvIpf->SetText("7");
  EXPECT_EQ(heroes->CurrentHero->Lv, 7);
  // As with map ids, text with a stray letter is refused whole and the earlier level stays.
  heroes->LvIpf->SetText("7a");
  EXPECT_EQ(heroes->CurrentHero->Lv, 7);
  auto* label = heroes->SelectPartyBtn->gameObject()->GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(label->text, h3 + "party:Player");
  heroes->SelectPartyBtn->onClick.Invoke();
  // The pick changes the owner of the current hero, and the label fetched above shows it without
  // being looked up again.
  ClickRow(*Hub().PartySelectPanel->Container, "空");
  EXPECT_EQ(Data().heros[0]->LocalParty, "Wild");
  EXPECT_EQ(label->text, h3 + "party:Wild");

  // A deleted hero's id: a new hero takes the first free one, never a held one.
  heroes->DeleteHeroBtn->onClick.Invoke();
  ids.clear();
  for (const auto& h : Data().heros.View()) ids.push_back(h->OnlyId);
  EXPECT_EQ(ids, (std::vector<std::string>{"h31", "h120"}));
  // After the deletion the first hero left becomes the current one, so the detail does not go on
  // showing a deleted record.
  EXPECT_EQ(heroes->CurrentHero->OnlyId, "h31");
  heroes->RefreshAll();
  ClickRow(*heroes->ConfigContaner, h3);
  // New heroes go to the end, hence index 2 after h31 and h120. The freed h30 is not taken up
  // again here: the search gets past the held h31 and ends at h32.
  EXPECT_EQ(Data().heros[2]->OnlyId, "h32") << "h31 is held: the next number";

  // Deleting the tribe keeps its heroes.
  heroes->deletePartyBtn->onClick.Invoke();
  EXPECT_TRUE(Data().Parties.empty());
  // The three heroes stay in the scenario although their tribe is gone, so removing a tribe does
  // not remove anyone from the hero list.
  EXPECT_EQ(Data().heros.size(), 3u);
  EXPECT_FALSE(Shown(heroes));
}

}  // namespace
