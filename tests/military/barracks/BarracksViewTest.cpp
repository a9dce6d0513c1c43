// The barracks on the map: sending a slot out as a troop and taking it back, the overlay's
// slot items, and the slot models with their level parts.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "flow/hud/MainPage.h"
#include "military/barracks/SoilderHousePerformance.h"
#include "military/barracks/SoilderHouseUI.h"
#include "military/troop/SoilderItemData.h"
#include "tests/military/barracks/BarracksScreenWorld.h"

namespace {

using barracksscreen::BarracksScreenWorld;

// Puts barracks with ready-made slots on the map, opens their views and checks that slot records,
// the troop cache, heroes and visible objects agree. Each test adds its heroes, barracks and
// troops before StartOn, and from then on reaches a barracks through View(mid). Sending out goes
// through ShowAroundDot, which moves soldiers from the slot into a troop on the barracks' own tile
// and leaves an undo behind the HUD's cancel button. Where a test changes a slot record directly
// after StartOn, it calls Refresh before looking at the view.
class BarracksViewTest : public BarracksScreenWorld {
 protected:
  // Looks at activeInHierarchy, so a button under a hidden parent counts as not shown, as does a
  // missing page or button.
  static bool CancelShown() {
    return MainPage::Instance && MainPage::Instance->CancelBtn && MainPage::Instance->CancelBtn->gameObject()->activeInHierarchy();
  }
  // Null means no troop here, not an empty tile: a missing entry, a null entry and a mover of
  // another class all give null.
  static std::shared_ptr<SoilderItemData> TroopOn(Dot tile) {
    auto* t = GameManager::AllMovementDataByDotCache.Find(tile);
    return t && *t ? std::dynamic_pointer_cast<SoilderItemData>(*t) : nullptr;
  }
};

// Two heroes take part: A recruits in the slot, B leads the troop. The undo has to put back both
// the 25 soldiers and A's recruiting, which the send-out ended.
TEST_F(BarracksViewTest, ASlotSentOutComesBackWithItsCountAndRecruitingOnCancel) {
  auto a = AddHero("A", "h1");
  auto b = AddHero("B", "h2");
  auto house = AddBarracks("soilderhouse1", 500, Dot(12, 12));
  SoilderHouseDotData& slot = house->Dot1();
  BuildSlot(slot, HeroType::infantry, 1, 25);
  slot.OpenHire("A");
  StartOn(Dot(12, 12));
  ASSERT_NE(View(500), nullptr);
  ASSERT_TRUE(View(500)->ShowAroundDot(slot, "B"));
  Step(2);
  // This pointer keeps the record alive after the cancel, so its Mid can still be looked up below.
  auto troop = TroopOn(Dot(12, 12));
  ASSERT_NE(troop, nullptr);
  EXPECT_EQ(troop->CurrentHp(), 25);
  EXPECT_EQ(std::string(troop->HeroOnlyId), "B");
  EXPECT_EQ(troop->BelongSoilderHouseMid, 500);
  EXPECT_EQ(b->LocalMid, troop->Mid);
  // The soldiers are moved, not copied: 25 in the troop and 0 in the slot still make 25.
  EXPECT_EQ(slot.CurrentSoilderCount, 0);
  EXPECT_FALSE(slot.IsOnHiring);
  EXPECT_TRUE(a->IsFree());
  EXPECT_TRUE(CancelShown());

  MainPage::Instance->CancelBtn->onClick.Invoke();
  Step(2);
  EXPECT_EQ(TroopOn(Dot(12, 12)), nullptr);
  GameManager::ItemPtr gone;
  // The lookup may fail, give null or give a record marked as garbage; each of these counts as
  // gone.
  EXPECT_FALSE(GameManager::TryGetItemData(troop->Mid, gone) && gone && !gone->IsGarbage);
  EXPECT_TRUE(b->IsFree());
  EXPECT_EQ(slot.CurrentSoilderCount, 25);
  EXPECT_TRUE(slot.IsOnHiring);
  EXPECT_EQ(std::string(slot.HeroOnlyId), "A");
  // A is bound to the barracks again, not just named in the slot.
  EXPECT_EQ(a->LocalMid, 500);
  EXPECT_FALSE(CancelShown());
}

TEST_F(BarracksViewTest, AnOrderMakesTheSendOutFinal) {
  AddHero("B", "h2");
  auto house = AddBarracks("soilderhouse1", 500, Dot(12, 12));
  BuildSlot(house->Dot1(), HeroType::infantry, 1, 25);
  StartOn(Dot(12, 12));
  ASSERT_TRUE(View(500)->ShowAroundDot(house->Dot1(), "B"));
  Step(2);
  // What a move order does: the troop gets its order and the HUD's cancel button goes without
  // its action.
  MapManager::Instance->CloseCancelAction();
  // The order alone does not move the troop off its tile within the two steps, so it is still
  // looked up at (12, 12) below.
  TroopOn(Dot(12, 12))->DelegateTo(Dot(15, 12), false);
  Step(2);
  EXPECT_FALSE(CancelShown());
  EXPECT_NE(TroopOn(Dot(12, 12)), nullptr);
  EXPECT_EQ(house->Dot1().CurrentSoilderCount, 0);
  // A late cancel of that barracks view finds nothing to undo.
  View(500)->CancelGoSoilder("B");
  // Had the late cancel still worked, the slot would be back at 25 while the troop with the same
  // 25 stood on the map.
  EXPECT_EQ(house->Dot1().CurrentSoilderCount, 0);
  EXPECT_NE(TroopOn(Dot(12, 12)), nullptr);
}

// The door is the barracks' own tile, where the new troop would appear. The refusal must come
// before anything is moved: the slot keeps its 25 and B stays free.
TEST_F(BarracksViewTest, NoSendOutWhileAUnitStandsAtTheDoor) {
  auto b = AddHero("B", "h2");
  auto house = AddBarracks("soilderhouse1", 500, Dot(12, 12));
  BuildSlot(house->Dot1(), HeroType::infantry, 1, 25);
  auto other = AddTroop(900, "Player", Dot(12, 12));
  StartOn(Dot(12, 12));
  EXPECT_FALSE(View(500)->ShowAroundDot(house->Dot1(), "B"));
  Step(2);
  EXPECT_TRUE(Shows("兵营门口已有部队，请先将其调离。"));
  EXPECT_EQ(house->Dot1().CurrentSoilderCount, 25);
  EXPECT_TRUE(b->IsFree());
  // Compares the record itself, so replacing the standing troop by another one would fail too.
  EXPECT_EQ(TroopOn(Dot(12, 12)), other);
}

// Barracks 500 has three built slots but its kind offers one, so one item is expected. Barracks
// 600 has two slots in use, one of them still being built, and shows both.
TEST_F(BarracksViewTest, TheOverlayShowsOneItemPerSlotInUseUpToTheBarracksSlots) {
  auto small = AddBarracks("soilderhouse1", 500, Dot(12, 12));
  BuildSlot(small->Dot1(), HeroType::infantry, 1, 15);
  BuildSlot(small->Dot2(), HeroType::mauler, 1, 20);
  BuildSlot(small->Dot3(), HeroType::mauler, 1, 20);
  auto big = AddBarracks("soilderhouse2", 600, Dot(16, 12));
  BuildSlot(big->Dot1(), HeroType::mauler, 1, 45);
  big->Dot2().State = SoilderHosueDotState::Building;  // not built yet, but in use
  StartOn(Dot(14, 12));
  auto items = [](int mid) {
    auto* ui = dynamic_cast<SoilderHouseUI*>(View(mid)->ui);
    return ui ? ui->ShownItems() : std::vector<SoilderHouseUiDotItem*>{};
  };
  ASSERT_EQ(items(500).size(), 1u);
  EXPECT_EQ(items(500)[0]->countTxt->text, "15");
  // 15 soldiers filling half the bar means it is measured against a level 1 capacity of 30.
  EXPECT_FLOAT_EQ(items(500)[0]->bar->fillAmount, 0.5f);
  EXPECT_FALSE(items(500)[0]->hiringGo->activeSelf());
  EXPECT_EQ(items(600).size(), 2u);
  // An empty barracks shows none.
  small->Dot1().Crash();
  // Slots 2 and 3 are still built with 20 soldiers each, so an empty list also shows that slots
  // beyond the limit do not move up.
  small->Dot1().CurrentSoilderCount = 0;
  View(500)->Refresh();
  EXPECT_TRUE(items(500).empty());
}

TEST_F(BarracksViewTest, EachBuiltSlotShowsItsTypesModelWithTheLevelsParts) {
  auto big = AddBarracks("soilderhouse2", 600, Dot(16, 12));
  BuildSlot(big->Dot1(), HeroType::bowman, 3, 10);
  BuildSlot(big->Dot2(), HeroType::infantry, 1, 10);
  big->Dot3().State = SoilderHosueDotState::Building;
  StartOn(Dot(16, 12));
  auto* perf = View(600)->gameObject()->GetComponentInChildren<SoilderHousePerformance>(true);
  ASSERT_NE(perf, nullptr);
  // A missing model or part reads as not shown. The EXPECT_FALSE checks below therefore mean
  // something only after ins has been found to be set.
  auto shown = [](SoilderHouseDotPerformance* dot, const char* part) {
    engine::GameObject* m = dot->ins.get();
    engine::GameObject* p = m ? m->Find(part) : nullptr;
    return p && p->activeSelf();
  };
  ASSERT_NE(perf->dot1->ins.get(), nullptr);
  EXPECT_EQ(perf->dot1->ins.get()->name, perf->dot1->crossbowman->gameObject()->name) << "bowmen show the crossbow model";
  // Parts add up with the level: level 3 shows all four, level 1 has the tent without pennants or
  // banner, and level 2 adds the pennants.
  for (const char* part : {"tent", "rack", "pennants", "banner"}) EXPECT_TRUE(shown(perf->dot1, part)) << part;
  ASSERT_NE(perf->dot2->ins.get(), nullptr);
  EXPECT_EQ(perf->dot2->ins.get()->name, "infanty");
  EXPECT_TRUE(shown(perf->dot2, "tent"));
  EXPECT_FALSE(shown(perf->dot2, "pennants"));
  EXPECT_FALSE(shown(perf->dot2, "banner"));
  EXPECT_EQ(perf->dot3->ins.get(), nullptr) << "a slot being built shows no model";
  // Upgrading keeps the model; the templates stay hidden.
  big->Dot2().StartUp();
  // The level is written by hand, since no time passes here; the next Refresh has to switch on the
  // new level's parts.
  big->Dot2().Lv = 2;
  View(600)->Refresh();
  ASSERT_NE(perf->dot2->ins.get(), nullptr);
  EXPECT_TRUE(shown(perf->dot2, "pennants"));
  // The template and the shown model are separate objects: ins is visible while infanty, which it
  // is named after, stays off.
  EXPECT_FALSE(perf->dot2->infanty->gameObject()->activeSelf());
}

}  // namespace
