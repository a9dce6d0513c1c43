// The hero picker for troops and recruiting, and the hero box: which heroes are offered, what
// the detail shows, what the select button reports, and a box picked twice.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "military/hero/HeroSelectPanelItem.h"
#include "tests/military/barracks/BarracksScreenWorld.h"

namespace {

using barracksscreen::BarracksScreenWorld;

// Checks the picker at two levels: Listed reads the heroes it holds, RowNames the rows on screen.
// A hero listed without a row, or a leftover row without a hero, shows up as a difference between
// them.
class HeroSelectPanelTest : public BarracksScreenWorld {
 protected:
  // Filled by the callbacks that the tests hand to the picker, one entry for each report.
  std::vector<std::string> picked;

  // Needs an open picker, as does RowNames; tests assert that Picker() is not null beforehand.
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (const auto& h : Picker()->listed) out.push_back(h->OnlyId);
    return out;
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> out;
    for (const auto& r : Picker()->itemList)
      if (engine::GameObject* o = r.get(); o && o->activeSelf())
        if (auto* item = o->GetComponent<HeroSelectPanelItem>()) out.push_back(item->nameTxt->text);
    return out;
  }
};

TEST_F(HeroSelectPanelTest, OffersTheFreeHeroesFromTheLowestLevelInThePlayersOrder) {
  AddHero("a", "h1", 1);
  AddHero("busy", "h2", 5, 300);
  AddHero("c", "h2", 3);
  auto other = AddHero("enemy", "h1", 4);
  // Moves the hero to another party after he was added. At level 4 and free he would pass each
  // filter but the last, so his absence is due to the party alone.
  other->LocalParty = "Party1";
  StartOn(Dot(10, 10));
  struct Case {
    const char* what;
    bool needFree;
    int minLv;
    std::vector<std::string> ids;
  };
  // The level bound includes its own value: from level 3, levels 5, 3 and 4 remain, and the party
  // check then drops the 4, leaving busy and c. Busy comes first because he was added first, not
  // because of his level.
  const Case cases[] = {
      {"free heroes of any level", true, 0, {"a", "c"}},
      {"free heroes from level 2", true, 2, {"c"}},
      {"every hero from level 3", false, 3, {"busy", "c"}},
      {"no hero qualifies", true, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIManager::ShowPanel(PanelName::HeroSelectPanel,
                         HeroSelectLimitedData([this](const std::shared_ptr<HeroData>& h) { picked.push_back(h->OnlyId); },
                                               c.needFree, c.minLv, HeroType::cavalryman),
                         false);
    Step(2);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(Listed(), c.ids);
    EXPECT_EQ(RowNames().size(), c.ids.size());
    // The empty marker and the detail are never shown together: one is on exactly when the other
    // is off.
    EXPECT_EQ(Picker()->noGo->activeSelf(), c.ids.empty());
    EXPECT_EQ(Picker()->detailGo->activeSelf(), !c.ids.empty());
    Picker()->Close();
    // Lets the closed picker disappear, so that the next case does not find the old one.
    Step(40);
  }
  // Each case ended with Close, which must not report a hero.
  EXPECT_TRUE(picked.empty());
}

TEST_F(HeroSelectPanelTest, TheDetailShowsTheChosenRowAndSelectHandsItOverAfterClosing) {
  AddHero("a", "h1", 1);
  AddHero("c", "h2", 1);
  StartOn(Dot(10, 10));
  HeroSelectPanel::OpenForFreeHero([&](const std::shared_ptr<HeroData>& h) { picked.push_back(h->OnlyId); });
  Step(2);
  HeroSelectPanel* p = Picker();
  ASSERT_NE(p, nullptr);
  // The first row is chosen on opening, without a click.
  EXPECT_EQ(p->detailNameTxt->text, "石勇");
  EXPECT_EQ(p->detailImage->sprite, "Art/HeroPic/h1");
  // The expected number is asked from the hero himself, so the test holds whatever his table row,
  // level and skill add up to.
  EXPECT_EQ(p->atkTxt->text, "攻击:" + std::to_string(GameManager::GetHero("a")->AttackValue()));
  EXPECT_EQ(p->buildTxt->text, "建设:" + std::to_string(GameManager::GetHero("a")->CivilValue()));
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"石勇", "青禾"}));
  // Clicks the row by the name written on it; the detail must follow before select is pressed.
  Click("青禾");
  EXPECT_EQ(p->detailNameTxt->text, "青禾");
  Click("selectBtn");
  EXPECT_EQ(picked, (std::vector<std::string>{"c"}));
  Step(40);
  EXPECT_EQ(Picker(), nullptr);
}

TEST_F(HeroSelectPanelTest, WithoutAnArgumentEveryHeroIsListedAndSelectDoesNothing) {
  AddHero("a", "h1", 1);
  AddHero("busy", "h2", 5, 300);
  StartOn(Dot(10, 10));
  // An empty argument leaves Limit unset. No filter applies then, so the serving hero is listed as
  // well.
  UIManager::ShowPanel(PanelName::HeroSelectPanel, {}, false);
  Step(2);
  ASSERT_NE(Picker(), nullptr);
  EXPECT_FALSE(Picker()->Limit.has_value());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"a", "busy"}));
  // Without a limit there is no callback to hand a hero to, so the press neither reports nor
  // closes.
  Click("selectBtn");
  Step(40);
  EXPECT_NE(Picker(), nullptr) << "the picker stays open";
}

TEST_F(HeroSelectPanelTest, TheNullHeroEntryShowsEmptyValues) {
  AddHero("a", "h1", 1);
  StartOn(Dot(10, 10));
  // The callback has to accept null, since that is how the picker reports that nobody was chosen.
  HeroSelectLimitedData data([this](const std::shared_ptr<HeroData>& h) { picked.push_back(h ? h->OnlyId : "none"); }, true,
                             0, HeroType::Null);
  // Puts the no-hero entry in front of the heroes, so it is also the one shown on opening.
  data.AddNo = true;
  UIManager::ShowPanel(PanelName::HeroSelectPanel, data, false);
  Step(2);
  HeroSelectPanel* p = Picker();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"nullHero", "a"}));
  EXPECT_EQ(p->detailNameTxt->text, "空将领");
  EXPECT_EQ(p->detailImage->sprite, "Art/HeroPic/temp");
  // The attack text ends in a space and the glamour text below does not; the comparison is exact,
  // so both must stay as they are.
  EXPECT_EQ(p->atkTxt->text, "攻击:空 ");
  EXPECT_EQ(p->glourTxt->text, "魅力:空");
  Click("selectBtn");
  // The list holds an entry with the id "nullHero", yet the callback gets a null pointer and not
  // that entry.
  EXPECT_EQ(picked, (std::vector<std::string>{"none"}));
}

TEST_F(HeroSelectPanelTest, AHeroBoxPickedTwiceReportsBothAndShowsTheSecond) {
  AddHero("a", "h1", 1);
  AddHero("c", "h2", 1);
  StartOn(Dot(10, 10));
  // The box is built from an inline template under a canvas of its own, with the picture and
  // labels as named children, so the test depends on no screen that contains a box.
  engine::GameObject* holder = engine::Templates::Instantiate(std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
    "name": "boxHolder", "components": [ { "type": "Canvas", "sortOrder": 90 } ],
    "children": [ { "name": "box", "rect": { "anchor": "center", "size": [200, 80] },
      "components": [ { "type": "Image", "color": "#ffffff" }, { "type": "Button" }, { "type": "HeroSelectBox" } ],
      "children": [ { "name": "img", "rect": { "anchor": "left", "size": [60, 60] }, "components": [ { "type": "Image" } ] },
                    { "name": "nameTxt", "rect": { "anchor": "right", "size": [120, 30] }, "components": [ { "type": "Text", "text": "选择将领" } ] },
                    { "name": "contentTxt", "rect": { "anchor": "bottom", "size": [200, 20] }, "components": [ { "type": "Text", "text": "" } ] } ] } ] })")),
                                                              nullptr);
  ASSERT_NE(holder, nullptr);
  auto* box = holder->Find("box")->GetComponent<HeroSelectBox>();
  ASSERT_NE(box, nullptr);
  std::vector<std::string> told;
  // Hands over the callback and leaves the box without a hero. The lambda refers to told, which
  // lives until the test ends.
  box->Refresh([&](const std::shared_ptr<HeroData>& h) { told.push_back(h->OnlyId); });
  EXPECT_EQ(box->currentSelectHero, nullptr);
  // The second round uses the same box after a finished pick, so it must be able to open the
  // picker again and replace its hero.
  for (const char* name : {"石勇", "青禾"}) {
    box->btn->onClick.Invoke();
    Step(2);
    ASSERT_NE(Picker(), nullptr);
    Click(name);
    Click("selectBtn");
    Step(40);
  }
  // One report for each pick and no repeat of the first, while the box itself keeps only the
  // latest hero.
  EXPECT_EQ(told, (std::vector<std::string>{"a", "c"}));
  ASSERT_NE(box->currentSelectHero, nullptr);
  EXPECT_EQ(box->currentSelectHero->OnlyId, "c");
  EXPECT_EQ(box->nameTxt->text, "青禾");
  EXPECT_EQ(box->img->sprite, "Art/HeroPic/h2");
}

}  // namespace
