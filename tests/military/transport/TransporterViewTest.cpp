// A wagon view: the tiles it can reach (what it may cross and stop on) and its one-tile order
// menu ("放入", "部分放入", "待命", "到达", "移动" or nothing), and the orders the menu gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/World.h"
#include "military/transport/Transporter.h"
#include "military/transport/TransporterMovement.h"
#include "military/transport/WagonWorld.h"

namespace {

using wagonworld::Load;
using wagonworld::WagonWorld;

constexpr int kCamp = 900000001;

class WagonView : public WagonWorld {
 protected:
  Transporter* view = nullptr;
  std::shared_ptr<TransporterData> wagon;

  void SetUp() override {
    WagonWorld::SetUp();
    engine::World::Reset();
    // The player's camp holds the square 0..12 by 0..12; the other tribe's the tiles x = 13..16.
    stateworld::AddTotem(kCamp, "Player", Dot(20, 20), 0, 12, 0, 12);
    stateworld::AddTotem(kCamp + 1, "Party1", Dot(20, 30), 13, 16, 0, 12);
    GameManager::Init();
  }
  void TearDown() override {
    engine::World::Reset();
    WagonWorld::TearDown();
  }

  // The wagon on `tile` with its view bound (movement range 5).
  void Place(Dot tile, Load goods) {
    wagon = Wagon(1, "Player", tile, std::move(goods));
    engine::GameObject* go = engine::GameObject::Create("transporter");
    view = go->AddComponent<Transporter>();
    view->data = wagon;
    view->NewAppendScripts();
    view->Movement->Refresh(wagon->Movement);
  }
  std::string Menu(Dot t) {
    std::string out;
    for (const auto& [label, action] : view->GetOperations(t)) out += (out.empty() ? "" : ",") + label;
    return out;
  }
  std::set<Dot, bool (*)(const Dot&, const Dot&)> Reach() {
    std::set<Dot, bool (*)(const Dot&, const Dot&)> out(
        [](const Dot& a, const Dot& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    for (const Dot& d : view->Movement->CanGoList(wagon->TilePosition)) out.insert(d);
    return out;
  }
};

TEST_F(WagonView, TheReachCrossesOwnUnitsStopsInOwnWarehousesAndNeverEntersOthersOrBannedTiles) {
  Place(Dot(5, 5), LoadOf({{"wood", 10, 0}}));
  Unit(1, "Player", Dot(5, 6));                             // own troop: crossed, never a stop
  Warehouse(300000001, "Player", Dot(4, 5));               // own warehouse: a stop
  Unit(2, "Party1", Dot(6, 5));                             // another tribe's troop: closed
  GameManager::pdata->BanDots.Add(Dot(5, 4));               // banned: closed
  const auto reach = Reach();
  struct Case {
    const char* what;
    Dot tile;
    bool in;
  } cases[] = {
      {"its own tile", Dot(5, 5), true},
      {"an own troop's tile is no stop", Dot(5, 6), false},
      {"beyond the own troop", Dot(5, 7), true},
      {"an own warehouse", Dot(4, 5), true},
      {"beyond the own warehouse", Dot(3, 5), true},
      {"another tribe's troop", Dot(6, 5), false},
      {"a banned tile", Dot(5, 4), false},
      {"five moves away round the obstacles", Dot(5, 10), true},
      {"six moves away", Dot(5, 11), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(reach.count(c.tile) == 1, c.in);
  }
  // With no moves the reach is the wagon's own tile alone.
  wagon->Movement->MoveRange = 0;
  EXPECT_EQ(Reach().size(), 1u);
}

TEST_F(WagonView, TheMenuOffersOneOrderByTheTileAndTheLoad) {
  Place(Dot(5, 5), LoadOf({{"wood", 10, 0}}));
  Warehouse(300000001, "Player", Dot(5, 7), {{"wood", 10, 0}});   // room for all: 放入
  Warehouse(300000002, "Player", Dot(7, 5), {{"wood", 95, 0}});   // room for 5: 部分放入
  Warehouse(300000003, "Player", Dot(5, 12), {});                  // beyond reach: 到达
  Warehouse(300000004, "Party1", Dot(14, 5), {});                  // another tribe's: nothing
  Unit(1, "Player", Dot(3, 5));
  struct Case {
    const char* what;
    Dot tile;
    const char* menu;
  } cases[] = {
      {"an own warehouse in reach that takes it all", Dot(5, 7), "放入"},
      {"an own warehouse in reach short of room", Dot(7, 5), "部分放入"},
      {"an empty tile in reach", Dot(6, 6), "待命"},
      {"the wagon's own tile", Dot(5, 5), "待命"},
      {"an own warehouse beyond reach", Dot(5, 12), "到达"},
      {"an empty tile beyond reach", Dot(11, 11), "移动"},
      {"an own troop in reach", Dot(3, 5), ""},
      {"another tribe's warehouse", Dot(14, 5), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Menu(c.tile), c.menu);
  }
}

TEST_F(WagonView, TheMenusOrdersMoveOrSendTheWagon) {
  auto far = Warehouse(300000003, "Player", Dot(5, 12), {});
  Place(Dot(5, 5), LoadOf({{"wood", 10, 0}}));
  auto ops = view->GetOperations(Dot(5, 12));
  ASSERT_EQ(ops.size(), 1u);
  ops[0].second(Dot(5, 12));
  EXPECT_EQ(wagon->DelegateType, TransporterDelegateType::Totem) << "到达: the order stays until it arrives";
  EXPECT_EQ(wagon->DelegateMid, far->Mid);
  EXPECT_EQ(wagon->TilePosition, Dot(5, 10)) << "five moves toward it";
  EXPECT_TRUE(wagon->ActionDone());
  // The round it was sent in it has acted; the next round it drives in and unloads.
  wagon->PassOneRound();
  EXPECT_EQ(far->GetGoodsCount("wood"), 0);
  wagon->PassOneRound();
  EXPECT_EQ(far->GetGoodsCount("wood"), 10);
  EXPECT_FALSE(Filed(*wagon));
}

TEST_F(WagonView, StandingByEndsTheWagonsTurnWhereItStops) {
  Place(Dot(5, 5), LoadOf({{"wood", 10, 0}}));
  auto ops = view->GetOperations(Dot(6, 7));
  ASSERT_EQ(ops.size(), 1u);
  ops[0].second(Dot(6, 7));
  EXPECT_EQ(wagon->TilePosition, Dot(6, 7));
  EXPECT_EQ(Mover(Dot(6, 7)), wagon);
  EXPECT_TRUE(wagon->ActionDone());
  EXPECT_EQ(wagon->State, TransporterState::Finished);
  EXPECT_EQ(wagon->DelegateType, TransporterDelegateType::Null);
}

}  // namespace
