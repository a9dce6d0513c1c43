// The hero screen: the list's order, the detail's texts and chart, where a hero serves, the
// book box and the three treasure slots with the two treasure dialogs behind them, and the
// bag's treasure page opening the information dialog.
#include <cmath>
#include <limits>

#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "economy/shop/HeroPolygon.h"
#include "economy/shop/WeaponBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "military/hero/HeroPanelNote.h"
#include "military/troop/SoilderItemData.h"
#include "tests/military/hero/HeroScreenWorld.h"

namespace heroscreentest {
namespace {

class HeroPanelTest : public HeroScreenWorld {
 protected:
  // A troop of the player on the map that a hero leads.
  static void AddTroop(int mid, const std::shared_ptr<HeroData>& h) {
    auto troop = std::make_shared<SoilderItemData>();
    troop->Mid = mid;
    troop->_partyId = "Player";
    troop->TilePosition = Dot(3, 3);
    GameManager::pdata->MapItemDatas.Add(troop);
    h->LocalMid = mid;
  }
  static HeroPanelSkillIcon* Slot(int i) {
    HeroDetailBox* d = Detail();
    return i == 1 ? d->skill1 : i == 2 ? d->skill2 : d->skill3;
  }
  static void TapSlot(int i) {
    Slot(i)->btn->onClick.Invoke();
    Step();
  }
};

TEST_F(HeroPanelTest, ServingHeroesComeFirstThenByLevelThenByStars) {
  Hero("a", "s3", 5);
  Hero("b", "s4", 5);
  auto c = Hero("c", "s1", 7);
  auto idle = Hero("d", "s4", 9, -1);
  AddTroop(300000001, c);
  Begin();
  HeroPanel* p = OpenHeroScreen();
  ASSERT_NE(p, nullptr);
  std::vector<std::string> order;
  for (const auto& h : p->heros) order.push_back(h->OnlyId);
  // -1 serves nothing, yet sorts among the busy heroes.
  EXPECT_EQ(order, (std::vector<std::string>{"d", "c", "b", "a"}));
  EXPECT_EQ(RowNames(*p), (std::vector<std::string>{"四星", "一星", "四星", "三星"}));
  // The first row is shown: a hero at -1 is free there and offers no way to go anywhere.
  EXPECT_EQ(p->currentSelectHero, idle);
  EXPECT_EQ(T(Detail()->localTxt), "空闲");
  EXPECT_FALSE(Shown(Detail()->goToBtn));

  // The troop's leader: his row carries the battle picture, his detail the troop's place.
  auto* row = p->itemList[1].get()->GetComponent<HeroPanelItem>();
  EXPECT_TRUE(Shown(row->typeImg));
  EXPECT_EQ(row->typeImg->sprite, row->battleSp);
  EXPECT_EQ(T(row->lvTxt), "7");
  EXPECT_EQ(T(row->starTxt), "★");
  EXPECT_FALSE(Shown(p->itemList[0].get()->GetComponent<HeroPanelItem>()->typeImg));
  row->btn->onClick.Invoke();
  EXPECT_EQ(p->currentSelectHero, c);
  EXPECT_EQ(T(Detail()->localTxt).rfind("所在:", 0), 0u) << T(Detail()->localTxt);
  ASSERT_TRUE(Shown(Detail()->goToBtn));
  // No view of the troop on screen: the camera stays, the screen closes.
  Detail()->goToBtn->onClick.Invoke();
  Step(40);
  EXPECT_EQ(HeroPanel::Instance, nullptr);
}

TEST_F(HeroPanelTest, SortKeepsTheTribesOrderAmongEqualHeroes) {
  std::vector<std::shared_ptr<HeroData>> list = {Hero("x", "s1", 2), Hero("y", "s1", 2), Hero("z", "s1", 2, 5),
                                                 Hero("w", "s1", 2)};
  HeroPanel::SortHeros(list);
  std::vector<std::string> ids;
  for (const auto& h : list) ids.push_back(h->OnlyId);
  EXPECT_EQ(ids, (std::vector<std::string>{"z", "x", "y", "w"}));
}

TEST_F(HeroPanelTest, TheDetailShowsValuesWithGrowthExperienceAndTheChart) {
  auto rock = Hero("r", "rock", 3);
  rock->Exp = 39;
  Begin();
  OpenHeroScreen();
  HeroDetailBox* d = Detail();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(T(d->detailNameTxt), "石勇");
  EXPECT_EQ(d->detailImage->sprite, "Art/HeroPic/rock");
  EXPECT_EQ(T(d->lvTxt), "Lv:3");
  EXPECT_EQ(T(d->expTxt), "39/156");
  EXPECT_FLOAT_EQ(d->lvExpSilder->fillAmount, 39.0f / 156.0f);
  // 55 + 1.2 × 3 cut to 58, and the own skill's 5.
  EXPECT_EQ(T(d->atkTxt), "攻击:63(↑1.2)");
  EXPECT_EQ(T(d->defTxt), "防御:53(↑1)");
  EXPECT_EQ(T(d->smrtTxt), "智力:31(↑0.5)");
  EXPECT_EQ(T(d->buildTxt), "土木:30");
  EXPECT_EQ(T(d->workTxt), "生产:20");
  EXPECT_EQ(T(d->ecoTxt), "经济:20");
  EXPECT_EQ(T(d->glamourTxt), "魅力:20");
  // The chart: each value over level × 10 + 90, and the sum.
  ASSERT_NE(d->poly, nullptr);
  EXPECT_FLOAT_EQ(d->poly->shares[0], 63.0f / 120.0f);
  EXPECT_FLOAT_EQ(d->poly->shares[1], 53.0f / 120.0f);
  EXPECT_FLOAT_EQ(d->poly->shares[2], 31.0f / 120.0f);
  EXPECT_EQ(T(d->poly->allTxt), "147");
  // Slot 1 is the own skill; the other two are empty.
  EXPECT_EQ(T(Slot(1)->nameTxt), "开山");
  EXPECT_EQ(Slot(1)->img->sprite, "Art/SkillPic/rock_skill");
  EXPECT_EQ(Slot(2)->img->sprite, "Art/SkillPic/null");
  EXPECT_EQ(T(Slot(3)->nameTxt), "");
}

TEST_F(HeroPanelTest, GrowthTextsTopLevelAndNoHero) {
  struct Case {
    const char* what;
    float growth;
    const char* text;
  } cases[] = {{"one decimal", 1.2f, "攻击:7(↑1.2)"},  {"whole", 2.0f, "攻击:7(↑2)"},
               {"two decimals", 0.05f, "攻击:7(↑0.05)"}, {"negative", -0.3f, "攻击:7(↑-0.3)"},
               {"not a number", std::numeric_limits<float>::quiet_NaN(), "攻击:7(↑NaN)"}};
  for (const Case& c : cases) EXPECT_EQ(HeroDetailBox::ValueLine("攻击:{0}(↑{1})", 7, c.growth), c.text) << c.what;

  // A table growth that is no number, on a hero at the top level.
  auto odd = Hero("o", "odd", 100);
  odd->Exp = 5;
  Begin();
  OpenHeroScreen();
  EXPECT_EQ(T(Detail()->atkTxt).substr(T(Detail()->atkTxt).find('(')), "(↑NaN)");
  EXPECT_EQ(T(Detail()->expTxt), "满级");
  EXPECT_FLOAT_EQ(Detail()->lvExpSilder->fillAmount, 1.0f);
  HeroPanel::Instance->Close();
  Step(40);

  // Without heroes the detail shows its dashes.
  GameManager::pdata->heros.Clear();
  OpenHeroScreen();
  EXPECT_TRUE(HeroPanel::Instance->heros.empty());
  EXPECT_EQ(T(Detail()->detailNameTxt), "--");
  EXPECT_EQ(T(Detail()->lvTxt), "Lv:--");
  EXPECT_EQ(T(Detail()->expTxt), "--/--");
  EXPECT_EQ(T(Detail()->atkTxt), "攻击:--(↑--)");
  EXPECT_EQ(T(Detail()->glamourTxt), "魅力:--(↑--)");
  EXPECT_EQ(Detail()->detailImage->sprite, "Art/HeroPic/temp");
  EXPECT_FLOAT_EQ(Detail()->lvExpSilder->fillAmount, 0.0f);
}

TEST_F(HeroPanelTest, BooksFeedTheShownHeroUntilTheLastIsGone) {
  Hero("top", "s4", 9);
  auto rock = Hero("r", "rock", 3);
  GiveBooks("book1", 2);
  GiveBooks("empty", 0);
  Begin();
  HeroPanel* p = OpenHeroScreen();
  // The second row: not the first hero, so the feed must show him again afterwards.
  p->itemList[1].get()->GetComponent<HeroPanelItem>()->btn->onClick.Invoke();
  ASSERT_EQ(p->currentSelectHero, rock);
  Detail()->headBtn->onClick.Invoke();
  HeroPanelBookBox* box = Detail()->bookBox;
  ASSERT_TRUE(Shown(box));
  auto rows = box->ShownRows();
  ASSERT_EQ(rows.size(), 1u) << "an empty stack has no row";
  EXPECT_EQ(T(rows[0]->nameTxt), "兵书");
  EXPECT_EQ(T(rows[0]->count), "2");
  EXPECT_FALSE(Shown(box->noGo));

  // 300 points: level 3 (156) to level 4 with 144 of 224.
  rows[0]->btn->onClick.Invoke();
  EXPECT_EQ(rock->Lv, 4);
  EXPECT_EQ(rock->Exp, 144);
  EXPECT_EQ(p->currentSelectHero, rock);
  EXPECT_EQ(T(Detail()->lvTxt), "Lv:4");
  EXPECT_EQ(T(Detail()->expTxt), "144/224");
  ASSERT_TRUE(Shown(box));
  rows = box->ShownRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(T(rows[0]->count), "1");

  // The last book: its row goes and the box says there is none.
  rows[0]->btn->onClick.Invoke();
  EXPECT_EQ(rock->Lv, 5);
  EXPECT_TRUE(box->ShownRows().empty());
  EXPECT_TRUE(Shown(box->noGo));
  box->exit->onClick.Invoke();
  EXPECT_FALSE(Shown(box));
}

TEST_F(HeroPanelTest, ABookFedToATopLevelHeroIsSpentForNothing) {
  auto top = Hero("t", "rock", 100);
  top->Exp = 7;
  GiveBooks("book1", 3);
  Begin();
  OpenHeroScreen();
  Detail()->headBtn->onClick.Invoke();
  Detail()->bookBox->ShownRows().at(0)->btn->onClick.Invoke();
  EXPECT_EQ(top->Lv, 100);
  EXPECT_EQ(top->Exp, 7);
  EXPECT_EQ(Books("book1"), 2);
  EXPECT_EQ(T(Detail()->expTxt), "满级");
}

TEST_F(HeroPanelTest, EquipFromAnEmptySlotAndDropFromSlotTwo) {
  auto rock = Hero("r", "rock", 3);
  auto other = Hero("o", "s1", 1);
  Treasure("w8", "w81");
  auto worn = Treasure("w9", "w91");
  other->EquipWeapon("w91", 2);
  Begin();
  HeroPanel* p = OpenHeroScreen();
  ASSERT_EQ(p->currentSelectHero, rock);

  // An empty slot: the choice lists free treasures only and shows the first.
  TapSlot(2);
  auto* choice = Dialog<SkillSelectPanel>("SkillSelectPanel");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(RowNames(*choice), std::vector<std::string>{"狼牙棒"});
  EXPECT_EQ(T(choice->detailName), "狼牙棒");
  ASSERT_NE(choice->img, nullptr);
  EXPECT_EQ(choice->img->gameObject()->parent(), choice->detailGo) << "the detail's picture, not a row's";
  EXPECT_EQ(choice->img->sprite, "Art/SkillPic/w8");
  EXPECT_FALSE(Shown(choice->nullWeaponGo));
  choice->selectBtn->onClick.Invoke();
  Step(40);
  EXPECT_EQ(std::string(rock->Weapon2Id), "w81");
  EXPECT_EQ(Dialog<SkillSelectPanel>("SkillSelectPanel"), nullptr);
  // The screen shows the change at once.
  EXPECT_EQ(T(Detail()->atkTxt), "攻击:83(↑1.2)");
  EXPECT_EQ(T(Slot(2)->nameTxt), "狼牙棒");

  // A filled slot 2: the information with the drop button, no equip button.
  TapSlot(2);
  auto* info = Dialog<SkillInfoPanel>("SkillInfoPanel");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(T(info->nameTxt), "狼牙棒");
  EXPECT_TRUE(Shown(info->dropBtn));
  EXPECT_FALSE(Shown(info->equipBtn));
  info->dropBtn->onClick.Invoke();
  Step(40);
  EXPECT_TRUE(rock->Weapon2Id.empty());
  EXPECT_EQ(T(Detail()->atkTxt), "攻击:63(↑1.2)");

  // Dropped, it is offered again; slot 3 fills the same way.
  TapSlot(3);
  choice = Dialog<SkillSelectPanel>("SkillSelectPanel");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(RowNames(*choice), std::vector<std::string>{"狼牙棒"});
  choice->selectBtn->onClick.Invoke();
  Step(40);
  EXPECT_EQ(std::string(rock->Weapon3Id), "w81");
  EXPECT_FALSE(worn->IsAvaluable());
}

TEST_F(HeroPanelTest, SlotOneShowsTheOwnSkillWithoutADropAndOffersNoChoice) {
  auto rock = Hero("r", "rock", 3);
  Hero("o", "s1", 1);
  Treasure("w8", "w81");
  Begin();
  HeroPanel* p = OpenHeroScreen();
  TapSlot(1);
  auto* info = Dialog<SkillInfoPanel>("SkillInfoPanel");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(T(info->nameTxt), "开山");
  EXPECT_EQ(T(info->introTxt).rfind("挥拳开山。", 0), 0u) << T(info->introTxt);
  EXPECT_FALSE(Shown(info->dropBtn));
  EXPECT_FALSE(Shown(info->equipBtn));
  info->Close();
  Step(40);

  // A hero without an own-skill row: slot 1 is empty and its button opens nothing.
  p->itemList[1].get()->GetComponent<HeroPanelItem>()->btn->onClick.Invoke();
  ASSERT_EQ(p->currentSelectHero->OnlyId, "o");
  EXPECT_EQ(Slot(1)->img->sprite, "Art/SkillPic/null");
  TapSlot(1);
  EXPECT_EQ(Dialog<SkillSelectPanel>("SkillSelectPanel"), nullptr);
  EXPECT_EQ(Dialog<SkillInfoPanel>("SkillInfoPanel"), nullptr);
  EXPECT_TRUE(rock->Weapon2Id.empty());
}

TEST_F(HeroPanelTest, NoFreeTreasureShowsTheEmptyMarkers) {
  auto rock = Hero("r", "rock", 3);
  Treasure("w8", "w81");
  rock->EquipWeapon("w81", 3);
  Begin();
  OpenHeroScreen();
  TapSlot(2);
  auto* choice = Dialog<SkillSelectPanel>("SkillSelectPanel");
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->Weapons.empty());
  EXPECT_TRUE(Shown(choice->nullWeaponGo));
  EXPECT_TRUE(Shown(choice->nullDetail));
  EXPECT_FALSE(Shown(choice->detailGo));
  EXPECT_TRUE(RowNames(*choice).empty());
}

TEST_F(HeroPanelTest, TheBagListsEveryTreasureAndItsDialogHasNoButtons) {
  auto rock = Hero("r", "rock", 3);
  Treasure("w8", "w81");
  Treasure("w9", "w91");
  rock->EquipWeapon("w91", 2);
  Begin();
  military::RegisterMilitaryComponents();
  auto* bag = UIManager::ShowPanel(PanelName::BagPanel, std::any(), false);
  ASSERT_NE(bag, nullptr);
  Step();
  auto* page = uibind::Component<WeaponBox>(bag->gameObject(), "WeaponLister");
  ASSERT_NE(page, nullptr);
  page->Open(std::any());
  Step();
  std::vector<WeaponBoxItem*> cells;
  for (auto& ref : page->itemList)
    if (engine::GameObject* o = ref.get(); o && o->activeSelf()) cells.push_back(o->GetComponent<WeaponBoxItem>());
  ASSERT_EQ(cells.size(), 2u) << "worn and free alike";
  cells[1]->btn->onClick.Invoke();
  Step();
  auto* info = Dialog<SkillInfoPanel>("SkillInfoPanel");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(T(info->nameTxt), "龟甲盾");
  EXPECT_FALSE(Shown(info->dropBtn));
  EXPECT_FALSE(Shown(info->equipBtn));
  EXPECT_TRUE(info->Package.HeroOnlyId.empty());
}

TEST_F(HeroPanelTest, TheNotebookCountsDownFromAWholeNumberOfSeconds) {
  auto rock = Hero("r", "rock", 3);
  Begin();
  OpenHeroScreen();
  HeroPanelNote* note = Detail()->note;
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(Shown(note)) << "every detail refresh hides it";
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    note->Init(*rock);
    EXPECT_GE(note->timer, 40.0f);
    EXPECT_LE(note->timer, 59.0f);
    EXPECT_EQ(note->timer, std::floor(note->timer));
    EXPECT_EQ(note->lastTime, note->timer);
  }
  EXPECT_EQ(T(note->titleTxt), "石勇的私人笔记本");
  note->gameObject()->SetActive(true);
  const float start = note->timer;
  Seconds(1.5f);
  EXPECT_FALSE(note->beFind);
  EXPECT_EQ(T(note->timeTxt), std::to_string(static_cast<int>(start - 1.5f + 0.0001f)) + "s");
  Seconds(start);
  EXPECT_TRUE(note->beFind);
  EXPECT_LT(note->timer, 0.0f);
  // The note button only says the notebook is not open.
  EXPECT_FALSE(Shows("暂未开启"));
  Detail()->noteBtn->onClick.Invoke();
  Step();
  EXPECT_TRUE(Shows("暂未开启"));
}

}  // namespace
}  // namespace heroscreentest
