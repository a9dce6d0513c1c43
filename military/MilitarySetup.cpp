/*
 * Plugs the military into the layers below it: function hooks carry calls up to troop views,
 * combat and wagons, while registries map names and building kinds to military classes.
 * RegisterMilitaryComponents is the main entry and runs in two parts, hooks that are set again on
 * each call and registrations that happen once per process. RegisterBuildingKinds stands apart and
 * is not reached from it, so a program that needs both must call both. A hook that draws a troop
 * receives a plain MapItem and finds out for itself whether a troop view is behind it.
 */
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
#include "military/barracks/HeroTypeBox.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/barracks/SoilderHouseMultiPages.h"
#include "military/barracks/SoilderHousePanel.h"
#include "military/barracks/SoilderHousePanelSingleDotPage.h"
#include "military/barracks/SoilderHousePerformance.h"
#include "military/barracks/SoilderHouseUI.h"
#include "military/hero/HeroManager.h"
#include "military/hero/HeroScreens.h"
#include "military/hero/HeroSelectPanel.h"
#include "military/hero/HeroSelectPanelBuilding.h"
#include "military/lineup/BattleModeSetup.h"
#include "military/transport/Transporter.h"
#include "military/transport/TransporterData.h"
#include "military/transport/WarehouseTransportPage.h"
#include "military/troop/MapSoilderBase.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/SoilderItemHealth.h"
#include "military/troop/SoilderItemUI.h"
#include "military/troop/SoilderMovement.h"
#include "military/troop/TroopViewHooks.h"
#include "military/walls/AttackerBuildingData.h"
#include "military/walls/BuildingWallBase.h"
#include "military/walls/DefenceBuildingBase.h"
#include "military/walls/WallPanel.h"
#include "military/walls/DefenceBuildingData.h"
#include "military/walls/WallData.h"
#include "military/troop/SoilderAttacks.h"

namespace military {

// Kept outside the unnamed namespace, unlike the dialog list below, so other sources can link to
// it and register the barracks' map views without the dialogs.
void RegisterBarracksViewComponents() {
  using engine::ComponentRegistry;
  // The string is the name a template gives as its "type", so it has to match the template data
  // letter for letter, odd spellings included. Renaming the C++ class alone changes nothing for
  // templates; changing the string breaks the ones that use it.
  ComponentRegistry::Register<BuildingSoilderHouse>("BuildingSoilderHouse");
  ComponentRegistry::Register<SoilderHouseUI>("SoilderHouseUI");
  ComponentRegistry::Register<SoilderHouseUiDotItem>("SoilderHouseUiDotItem");
  ComponentRegistry::Register<SoilderHouseUiHeroItem>("SoilderHouseUiHeroItem");
  ComponentRegistry::Register<SoilderHousePerformance>("SoilderHousePerformance");
  ComponentRegistry::Register<SoilderHouseDotPerformance>("SoilderHouseDotPerformance");
  ComponentRegistry::Register<SoilderHouseDotTypePerformance>("SoilderHouseDotTypePerformance");
}

namespace {

// The barracks' dialog and pages.
void RegisterBarracksComponents() {
  using engine::ComponentRegistry;
  // The views come along with the dialogs, so the full setup needs only this one call for the
  // barracks.
  RegisterBarracksViewComponents();
  ComponentRegistry::Register<SoilderHousePanel>("SoilderHousePanel");
  ComponentRegistry::Register<SoilderHousePanelSingleDotPage>("SoilderHousePanelSingleDotPage");
  ComponentRegistry::Register<HeroTypeBox>("HeroTypeBox");
  ComponentRegistry::Register<HeroPanelTypeItem>("HeroPanelTypeItem");
  ComponentRegistry::Register<SoilderHousePanelItem>("SoilderHousePanelItem");
  ComponentRegistry::Register<SoilderHouseDetailController>("SoilderHouseDetailController");
  ComponentRegistry::Register<SoilderHousePanelNullHero>("SoilderHousePanelNullHero");
  ComponentRegistry::Register<MilitartyPanelDetail>("MilitartyPanelDetail");
  ComponentRegistry::Register<SoilderHouseBuildingDetail>("SoilderHouseBuildingDetail");
  ComponentRegistry::Register<SoilerHousePanelMenu>("SoilerHousePanelMenu");
  ComponentRegistry::Register<MilitaryHouseHirePanel>("MilitaryHouseHirePanel");
  ComponentRegistry::Register<MilitaryHouseHirePanelItem>("MilitaryHouseHirePanelItem");
  ComponentRegistry::Register<SoilerHousePanelTempHero>("SoilerHousePanelTempHero");
}

}  // namespace

// The state layer calls the damage formula through this pointer and so needs no military header.
// Buildings that hit before it is set have no formula from here.
void InstallCombatHooks() { StateHooks::normalDamage = &BattleConstructor::NormalDamage; }

// Installs one function per thing a troop record can ask of its view. Assigning replaces the
// former function, so repeated calls leave a single handler in place.
void InstallTroopViewHooks() {
  auto troopView = [](MapItem& view) { return dynamic_cast<MapSoilderBase*>(&view); };
  TroopViewHooks::refreshHealthBar = [troopView](MapItem& view, bool actived) {
    if (auto* v = troopView(view)) v->RefreshHealthBar(actived);
  };
  TroopViewHooks::showGoTo = [troopView](MapItem& view, Dot origin, Dot pos, std::function<void()> onReach,
                                         bool onReachChangeIdle) {
    if (auto* v = troopView(view)) v->ShowGoTo(origin, pos, std::move(onReach), onReachChangeIdle);
    else if (onReach) onReach();
  };
  TroopViewHooks::showGoHome = [troopView](MapItem& view, Dot pos) {
    if (auto* v = troopView(view)) v->ShowGoHome(pos);
  };
  TroopViewHooks::showDoAttack = [troopView](MapItem& view, Dot commanderPos, Dot attackPos, const DamagePackage& p) {
    if (auto* v = troopView(view)) v->ShowDoAttack(commanderPos, attackPos, p);
  };
  TroopViewHooks::showFbx = [troopView](MapItem& view, const engine::serial::List<SkillData>& skills) {
    if (auto* v = troopView(view)) v->ShowFbx(skills);
  };
  // Needs no cast, since OnSpwan is virtual and each kind of view rebinds in its own way. The
  // record is handed over as a shared_ptr by value, which keeps it alive while the view replaces
  // its own data. An unbound view is left alone.
  TroopViewHooks::respawn = [](MapItem& view) {
    if (view.data) view.OnSpwan(view.data);
  };
  // A troop view handles the loss itself in RefreshOnDamage; another kind has no such step and is
  // cleared directly, or it would stay on the map after its record died.
  TroopViewHooks::removeDead = [troopView](MapItem& view) {
    if (auto* v = troopView(view)) v->RefreshOnDamage();
    else view.Clear();
  };
}

void RegisterMilitaryComponents() {
  // Hooks are installed on every call: tests reset them between cases.
  MapHooks::heroPassOneRound = &HeroManager::PassOneRound;
  // This and the other hook installers stay above the guard below. Moved under it, they would run
  // only on the first call, and a hook reset later would stay empty.
  InstallCombatHooks();
  RegisterHeroScreens();
  RegisterBattleModeComponents();
  InstallTroopViewHooks();
  Transporter::InstallViewHooks();
  // Everything after this guard runs once per process. The flag is set before the work starts, so
  // a nested call from one of the registrations would return here too.
  static bool done = false;
  if (done) return;
  done = true;
  HudHooks::UseMilitaryClasses<SoilderItemData, SoilderHouseData>();
  HeroSelectPanelBuilding::Register();
  WarehouseTransportPage::Register();
  Transporter::Register();
  HeroSelectPanel::Register();
  // Lets the warehouse code make a wagon while knowing only MapItemData. The goods arrive by value
  // and are moved on into the record, so the caller's list is copied at most once on the way.
  WarehouseHooks::makeWagon = [](int mid, Dot pos, int hp, const std::string& hero, const std::string& party, int home,
                                 engine::serial::List<SingleReward> goods) -> std::shared_ptr<MapItemData> {
    return std::make_shared<TransporterData>("transporter", mid, pos, hp, hero, party, home, std::move(goods));
  };
  WarehouseHooks::delegateGoTotem = &TransporterData::DelegateToTotemWarehouse;
  RegisterBarracksComponents();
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
  engine::ComponentRegistry::Register<SoilderMovement>("SoilderMovement");
  engine::ComponentRegistry::Register<AssassinMovement>("AssassinMovement");
  engine::ComponentRegistry::Register<Infantry>("Infantry");
  engine::ComponentRegistry::Register<Mauler>("Mauler");
  engine::ComponentRegistry::Register<Cavalryman>("Cavalryman");
  engine::ComponentRegistry::Register<Assassin>("Assassin");
  engine::ComponentRegistry::Register<BowMan>("BowMan");
  engine::ComponentRegistry::Register<CrossBowman>("CrossBowman");
  engine::ComponentRegistry::Register<Artillery>("Artillery");
  engine::ComponentRegistry::Register<SoilderMaster>("SoilderMaster");
  // The attack components keep their own list; a new attack belongs there, a new troop view in the
  // lines above.
  RegisterSoilderAttackComponents();
}

// Decides which record class a newly made building gets, so it has to run before the first
// building of these four kinds is made. It concerns records only; their views are registered by
// name in RegisterMilitaryComponents.
void RegisterBuildingKinds() {
  DataConstructor::UseBuildingClass<SoilderHouseData>(BuildingType::MilitaryBase);
  DataConstructor::UseBuildingClass<DefenceBuildingData>(BuildingType::DefenceBuilding);
  DataConstructor::UseBuildingClass<AttackerBuildingData>(BuildingType::AttackerBuilding);
  DataConstructor::UseBuildingClass<WallData>(BuildingType::Wall);
}

}  // namespace military
