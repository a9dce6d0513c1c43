#include "military/MilitarySetup.h"

#include "core/rules/BuildingType.h"
#include "core/rules/DataConstructor.h"
#include "economy/warehouse/WarehouseHooks.h"
#include "engine/Template.h"
#include "core/state/StateHooks.h"
#include "flow/hud/HudHooks.h"
#include "map/MapHooks.h"
#include "military/battle/BattleConstructor.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/hero/HeroManager.h"
#include "military/hero/HeroSelectPanel.h"
#include "military/hero/HeroSelectPanelBuilding.h"
#include "military/transport/TransporterData.h"
#include "military/transport/WarehouseTransportPage.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/SoilderItemHealth.h"
#include "military/troop/SoilderItemUI.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/BuildingWallBase.h"
#include "military/walls/DefenceBuildingBase.h"
#include "military/walls/WallPanel.h"
#include "military/walls/DefenceBuildingData.h"
#include "military/walls/WallData.h"

namespace military {

void InstallCombatHooks() { StateHooks::normalDamage = &BattleConstructor::NormalDamage; }

void RegisterMilitaryComponents() {
  // Hooks are installed on every call: tests reset them between cases.
  MapHooks::heroPassOneRound = &HeroManager::PassOneRound;
  InstallCombatHooks();
  static bool done = false;
  if (done) return;
  done = true;
  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  HeroSelectPanelBuilding::Register();
  WarehouseTransportPage::Register();
  HeroSelectPanel::Register();
  WarehouseHooks::makeWagon = [](int mid, Dot pos, int hp, const std::string& hero, const std::string& party, int home,
                                 engine::serial::List<SingleReward> goods) -> std::shared_ptr<MapItemData> {
    return std::make_shared<TransporterData>("transporter", mid, pos, hp, hero, party, home, std::move(goods));
  };
  WarehouseHooks::delegateGoTotem = &TransporterData::DelegateToTotemWarehouse;
  engine::ComponentRegistry::Register<BuildingSoilderHouse>("BuildingSoilderHouse");
  engine::ComponentRegistry::Register<DefenceBuildingBase>("DefenceBuildingBase");
  engine::ComponentRegistry::Register<AttackerBuildingBase>("AttackerBuildingBase");
  engine::ComponentRegistry::Register<Bartizan>("Bartizan");
  engine::ComponentRegistry::Register<DefenceBuildingUI>("DefenceBuildingUI");
  engine::ComponentRegistry::Register<BuildingWallBase>("BuildingWallBase");
  engine::ComponentRegistry::Register<BuildingSandWall>("BuildingSandWall");
  engine::ComponentRegistry::Register<BuildingStoneWall>("BuildingStoneWall");
  engine::ComponentRegistry::Register<WallPanel>("WallPanel");
  engine::ComponentRegistry::Register<SoilderItemHealth>("SoilderItemHealth");
  engine::ComponentRegistry::Register<SoilderItemUI>("SoilderItemUI");
}

void RegisterBuildingKinds() {
  DataConstructor::UseBuildingClass<SoilderHouseData>(BuildingType::MilitaryBase);
  DataConstructor::UseBuildingClass<DefenceBuildingData>(BuildingType::DefenceBuilding);
  DataConstructor::UseBuildingClass<AttackerBuildingData>(BuildingType::AttackerBuilding);
  DataConstructor::UseBuildingClass<WallData>(BuildingType::Wall);
}

}  // namespace military
