// Ten rounds of a new game on the shipped map: a barracks slot of the camp recruits and the
// HUD's soldier count climbs with it; a troop sent out with food for two rounds walks its
// order, starves (the weekly report tells "粮食缺失") and dissolves, its hero free again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/rules/BuildingType.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/DataConstructor.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Text.h"
#include "flow/hud/InfoBox.h"
#include "flow/hud/MainPage.h"
#include "map/MapManager.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "support/GameScriptTest.h"
#include "support/StartScripts.h"

namespace {

class TroopWeekScene : public testhost::GameScriptTest {
 protected:
  TroopWeekScene() : GameScriptTest("troopweek") {}

  static std::shared_ptr<HeroData> FreeHero(const std::string& party, const std::string& besides = "") {
    for (const auto& h : GameManager::pdata->heros) {
      if (h->LocalParty == party && h->IsFree() && h->OnlyId != besides) return h;
    }
    return nullptr;
  }

  static bool Free(Dot d) {
    GameManager::ItemPtr there;
    return !GameManager::TryGetItemData(d, there) && !MapManager::IsRoad(d);
  }

  // A tile of the totem's area where a barracks and its side tiles all fit.
  static Dot BarracksSite(int totemMid) {
    auto totem = GameManager::FindTotemRecord(totemMid);
    for (const Dot& d : RecordKinds::TotemArea(*totem)) {
      if (!MapManager::Instance->CanHoldBuildingInTotem(d, totemMid, false)) continue;
      auto sides = MapManager::FootprintSideTiles("soilderhouse1", d);
      if (std::all_of(sides.begin(), sides.end(), [&](Dot s) {
            return MapManager::Instance->CanHoldBuildingInTotem(s, totemMid, false);
          }))
        return d;
    }
    return Dot(-1, -1);
  }

  // A free tile whose row holds at least `run` more free tiles after it, from (x, y) on.
  static Dot FreeRun(int x, int y, int run) {
    for (int j = y; j < y + 40; ++j) {
      for (int i = x; i < x + 40; ++i) {
        bool ok = true;
        for (int k = 0; k <= run && ok; ++k) ok = Free(Dot(i + k, j));
        if (ok) return Dot(i, j);
      }
    }
    return Dot(-1, -1);
  }

  // One round; the weekly report is read page by page until it closes.
  void PlayRound() {
    ASSERT_EQ(Run("click nextRoundBtn\nseconds 3\n"), 0) << out.str() << err.str();
    for (int page = 0; page < 12 && Run("expect 好的\n") == 0; ++page) Run("click 好的\nframes 10\n");
    ASSERT_NE(Run("expect 好的\n"), 0) << "the report closed";
  }

  static std::string SoldierText() {
    auto* info = MainPage::Instance ? MainPage::Instance->info : nullptr;
    return info && info->soilder ? info->soilder->text : std::string("<none>");
  }

  static int CountTitled(const std::string& title, std::set<std::string>& seen) {
    int n = 0;
    for (const auto& e : GameManager::pdata->_dailyEvents.View()) {
      if (!e || e->title != title || !seen.insert(std::string(e->id) + std::string(e->content)).second) continue;
      ++n;
    }
    return n;
  }
};

TEST_F(TroopWeekScene, ASlotRecruitsAndAStarvingTroopWalksThenDissolves) {
  ASSERT_EQ(Run(startscripts::kNewFirstChapterGame), 0) << out.str() << err.str();
  ASSERT_NE(MainPage::Instance, nullptr);
  ASSERT_NE(MapManager::Instance, nullptr);
  const std::string player = GameManager::PlayerPartyId();
  auto totems = GameManager::GetPartyAllTotems(player);
  ASSERT_FALSE(totems.empty());
  const int camp = totems.front()->Mid;
  GameManager::CurrentCameraFocusTotemMid(camp);

  // The camp's new barracks, up and idle, slot 1 recruiting infantry with a hero of the camp;
  // its warehouse holds what the recruits cost.
  const Dot site = BarracksSite(camp);
  ASSERT_NE(site, Dot(-1, -1));
  auto barracks = std::dynamic_pointer_cast<SoilderHouseData>(
      DataConstructor::NewBuildingRecord(MapBuildingData("soilderhouse1", GameManager::GetMid(BuildingType::MilitaryBase))));
  ASSERT_TRUE(barracks);
  barracks->TilePosition = site;
  MapManager::Instance->SetBuildingIn(barracks, true);
  barracks->StartIdle(9999);
  auto& slot = barracks->Dot1();
  slot.FinishBuilding(HeroType::infantry);
  auto recruiter = FreeHero(player);
  ASSERT_NE(recruiter, nullptr);
  slot.OpenHire(recruiter->OnlyId);
  auto stores = GameManager::GetTotemWarehouses(camp);
  ASSERT_FALSE(stores.empty());
  for (const char* id : {"coin", "food"}) stores[0]->Goods().Add(std::make_shared<GoodsData>(id, 500));

  // The troop: three soldiers left of ten, with food for two rounds, ordered to a tile six steps along.
  auto leader = FreeHero(player, recruiter->OnlyId);
  ASSERT_NE(leader, nullptr);
  const Dot from = FreeRun(site.X - 10, site.Y + 4, 6);
  ASSERT_NE(from, Dot(-1, -1));
  auto troop = std::make_shared<SoilderItemData>("infantry", GameManager::GetMid(BuildingType::Movement), from, 10,
                                                 leader->OnlyId, HeroType::infantry, player, barracks->Mid,
                                                 SoilderMissionType::Attack);
  MapManager::Instance->SetItemIn(troop, true);
  leader->LocalMid = troop->Mid;
  troop->Health->lastRound = 2;
  troop->Health->Hp(3);  // three of ten left: its first hungry round breaks it up
  troop->DelegateTo(Dot(from.X + 6, from.Y), false);

  std::set<std::string> seen;
  int starvedReports = 0, soldiersBefore = 0, risingRounds = 0;
  bool walked = false;
  int dissolvedAt = -1;
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    PlayRound();
    if (HasFatalFailure()) return;
    const int soldiers = barracks->TotalSoilderCount();
    // The camp's first barracks came full from the first start: the HUD counts both.
    int campSoldiers = 0;
    for (const auto& b : GameManager::GetTotemSoilderHouses(camp)) campSoldiers += b->TotalSoilderCount();
    EXPECT_EQ(SoldierText(), "士兵:" + std::to_string(campSoldiers)) << "the HUD counts the barracks' slots";
    if (soldiers > soldiersBefore) ++risingRounds;
    EXPECT_GE(soldiers, soldiersBefore);
    soldiersBefore = soldiers;
    if (troop->TilePosition != from) walked = true;
    starvedReports += CountTitled("粮食缺失", seen);
    if (dissolvedAt < 0 && troop->IsDead()) dissolvedAt = round;
  }
  EXPECT_GE(risingRounds, 3) << "recruiting adds soldiers round after round";
  EXPECT_GT(soldiersBefore, 0);
  EXPECT_TRUE(walked) << "the troop walked its order before its food ran out";
  EXPECT_EQ(dissolvedAt, 2) << "food for two rounds: the second round's step finds none and the troop breaks up";
  EXPECT_EQ(starvedReports, 1) << "the weekly report tells of it";
  EXPECT_TRUE(leader->IsFree()) << "the dissolved troop's hero is free";
  GameManager::ItemPtr gone;
  EXPECT_FALSE(GameManager::TryGetItemData(troop->Mid, gone)) << "the dissolved troop left the map";
}

}  // namespace
