/*
 * Checks the answers StatePathRules gives from the live game state: which kind of mover a record
 * is, and which item stands on a tile. The test fills the state, calls Init, removes one building
 * and then puts its questions to OpenField.
 */
#include <gtest/gtest.h>

#include "../people/TribeWorld.h"
#include "core/grid/PathRules.h"

namespace {

// Step tests that allow everything, over the state's own answers.
class OpenField : public KivaAstar::StatePathRules {
 public:
  bool CanSoilderGo(const Dot&, const Dot&, KivaAstar::PathPackage&) override { return true; }
  bool CanTransporterGo(const Dot&, const Dot&, KivaAstar::PathPackage&) override { return true; }
  bool CanMovementGo(const Dot&, KivaAstar::PathPackage&) override { return true; }
  int BelongSoilderHouseMid(const MapItemData&) override { return 0; }
};

using StateRules = tribetest::TribeWorld;

TEST_F(StateRules, MoverKindsAndItemsComeFromTheGameState) {
  AddTotem(10, "Player", Dot(0, 0), 0, 9, 0, 9);
  auto house = AddHouse(100000001, Dot(3, 3), 0, 0);
  auto side = std::make_shared<MapBuildingData>("house1", Dot(3, 2), 1700000001, true, 100000001);
  GameManager::pdata->MapItemDatas.Add(side);
  auto gone = AddWarehouse(200000001, Dot(5, 5));
  auto troop = std::make_shared<SoilderItemData>("infantry", 1500000001);
  troop->TilePosition = Dot(7, 7);
  GameManager::pdata->MapItemDatas.Add(troop);
  // Never added to the state: KindOf judges the record it is handed, wherever that is kept.
  auto wagon = std::make_shared<TransporterData>();
  GameManager::Init();
  // Crashed only after Init, so the warehouse was part of the running game before its tile has to
  // read as empty.
  GameManager::CrashBuilding(gone->Mid);

  OpenField rules;
  using Mover = KivaAstar::IPathRules::Mover;
  EXPECT_EQ(rules.KindOf(troop.get()), Mover::Soilder);
  EXPECT_EQ(rules.KindOf(wagon.get()), Mover::Transporter);
  EXPECT_EQ(rules.KindOf(house.get()), Mover::Other);
  // A missing mover is no error; it falls into the same kind as a building.
  EXPECT_EQ(rules.KindOf(nullptr), Mover::Other);
  EXPECT_EQ(rules.ItemOn(Dot(3, 3)), house.get());
  EXPECT_EQ(rules.ItemOn(Dot(3, 2)), house.get());  // a side tile answers with its building
  EXPECT_EQ(rules.ItemOn(Dot(7, 7)), troop.get());
  EXPECT_EQ(rules.ItemOn(Dot(5, 5)), nullptr);  // removed
  EXPECT_EQ(rules.ItemOn(Dot(8, 8)), nullptr);
}

}  // namespace
