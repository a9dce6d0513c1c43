/*
 * Connects the economy's classes to the engine and to the lower layers in one run-once function.
 * It wires the HUD, the building views and the totem code first, then registers component classes
 * under text names. Template settings pick a component by its "type" text, so the registration has
 * to come before a template using that text is instantiated. UIManager::ShowPanel depends on this
 * too, since it looks for the dialog component on the new object.
 */
#include "economy/EconomySetup.h"

#include "core/ui/UIManager.h"
#include "economy/assetmono/StaticMonoPanel.h"
#include "economy/assetmono/TreeUI.h"
#include "economy/bag/BagPanel.h"
#include "economy/bag/GoodDetailPanel.h"
#include "economy/bag/GoodsBox.h"
#include "economy/bag/RewardPanel.h"
#include "economy/bag/UiGoodsIcon.h"
#include "economy/building/BrokenPanel.h"
#include "economy/building/BuildingBuildingPanel.h"
#include "economy/building/BuildingPanel.h"
#include "economy/building/BuildingUpPanel.h"
#include "economy/building/BuildingViews.h"
#include "economy/building/CrashingPanel.h"
#include "economy/building/UpingPanel.h"
#include "economy/field/FieldPanelPages.h"
#include "economy/pasture/AnimalHousePages.h"
#include "economy/totem/TotemHooks.h"
#include "economy/totem/TotemPanel.h"
#include "economy/house/HousePanel.h"
#include "economy/bookhouse/BookHousePages.h"
#include "economy/ironhouse/IronHousePages.h"
#include "economy/weaponhouse/WeaponHousePages.h"
#include "economy/production/ProducingPanel.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "economy/production/ProductionDetailPage.h"
#include "economy/production/ProductionUnProducePage.h"
#include "engine/Template.h"
#include "economy/house/HouseData.h"
#include "economy/market/MarketData.h"
#include "economy/market/MarketPanel.h"
#include "economy/search/ChestingPanel.h"
#include "economy/shop/HeroPolygon.h"
#include "economy/shop/ShopPanel.h"
#include "economy/shop/ShopPanelDetailBoxes.h"
#include "economy/shop/ShopPanelGoodsBox.h"
#include "economy/shop/WeaponBox.h"
#include "economy/warehouse/AllWarehouseInfoBox.h"
#include "economy/warehouse/WarehousePanel.h"
#include "flow/hud/HudHooks.h"

namespace economy {

void RegisterEconomyComponents() {
  static bool done = false;
  // The flag is set before the work starts, so a repeated call returns at once, even one made from
  // inside a registration. A later call therefore does not restore a hook changed in the meantime,
  // such as TotemHooks::showPop.
  if (done) return;
  done = true;
  // The template arguments are positional: the house class first, the market class second.
  HudHooks::UseEconomyClasses<HouseData, MarketData>();
  RegisterBuildingViewComponents();
  InstallBuildingViewHooks();
  // ShowPop is static, so its address is an ordinary function pointer and no UIManager object has
  // to exist for the hook to work.
  TotemHooks::showPop = &UIManager::ShowPop;
  // BuildingPanel registers through its own function, so it has no line in the list below.
  BuildingPanel::Register();
  // From here on each key equals its class name letter for letter. The compiler checks the class
  // but not the text, so a typo in a key still builds and shows up only when a template asks for
  // that type.
  engine::ComponentRegistry::Register<BuildingUpPanel>("BuildingUpPanel");
  engine::ComponentRegistry::Register<UpingPanel>("UpingPanel");
  engine::ComponentRegistry::Register<BuildingBuildingPanel>("BuildingBuildingPanel");
  // These keys are component types, not the template names listed in PanelName.cpp. That table has
  // "brokenHousePanel" but no "BrokenPanel", so the two lists cannot be matched by text.
  engine::ComponentRegistry::Register<BrokenPanel>("BrokenPanel");
  engine::ComponentRegistry::Register<CrashingPanel>("CrashingPanel");
  engine::ComponentRegistry::Register<TotemPanel>("TotemPanel");
  engine::ComponentRegistry::Register<HousePanel>("HousePanel");
  engine::ComponentRegistry::Register<MarketPanel>("MarketPanel");
  engine::ComponentRegistry::Register<ProducingPanel>("ProducingPanel");
  engine::ComponentRegistry::Register<ProductionBuildingPanel>("ProductionBuildingPanel");
  engine::ComponentRegistry::Register<FieldPanel>("FieldPanel");
  engine::ComponentRegistry::Register<AnimalHousePanel>("AnimalHousePanel");
  engine::ComponentRegistry::Register<IronHousePanel>("IronHousePanel");
  // The lower-case h is part of the key. "WeaponHousePanel" in the panel table forms a template
  // path, while this text names a component type, so changing the spelling here would cut off
  // templates that use it.
  engine::ComponentRegistry::Register<WeaponhousePanel>("WeaponhousePanel");
  engine::ComponentRegistry::Register<BookhousePanel>("BookhousePanel");
  // Registering a panel does not cover its pages: each page class below has an entry of its own.
  engine::ComponentRegistry::Register<IronHouseUnWorkPage>("IronHouseUnWorkPage");
  engine::ComponentRegistry::Register<IronHousePanelDetail>("IronHousePanelDetail");
  engine::ComponentRegistry::Register<WeaponhousePanelUnworking>("WeaponhousePanelUnworking");
  engine::ComponentRegistry::Register<WeaponhousePanelDetail>("WeaponhousePanelDetail");
  engine::ComponentRegistry::Register<BookhousePanelUnworking>("BookhousePanelUnworking");
  engine::ComponentRegistry::Register<BookhousePanelDetail>("BookhousePanelDetail");
  engine::ComponentRegistry::Register<ProductionUnProducePage>("ProductionUnProducePage");
  // The item is spelled "Producing" where its page has "Produce"; the key follows the class, not
  // the page.
  engine::ComponentRegistry::Register<ProductionUnProducingPageItem>("ProductionUnProducingPageItem");
  engine::ComponentRegistry::Register<ProductionDetailPage>("ProductionDetailPage");
  engine::ComponentRegistry::Register<FieldPanelUnPlantPage>("FieldPanelUnPlantPage");
  engine::ComponentRegistry::Register<FieldPanelDetailPage>("FieldPanelDetailPage");
  engine::ComponentRegistry::Register<AnimalHouseUnWorkPage>("AnimalHouseUnWorkPage");
  engine::ComponentRegistry::Register<AnimalHousePanelDetail>("AnimalHousePanelDetail");
  engine::ComponentRegistry::Register<StaticMonoPanel>("StaticMonoPanel");
  engine::ComponentRegistry::Register<TreeUI>("TreeUI");
  engine::ComponentRegistry::Register<StaticMonoUI>("StaticMonoUI");
  engine::ComponentRegistry::Register<UiGoodsIcon>("UiGoodsIcon");
  engine::ComponentRegistry::Register<ShopPanel>("ShopPanel");
  engine::ComponentRegistry::Register<ShopPanelGoodsBox>("ShopPanelGoodsBox");
  engine::ComponentRegistry::Register<ShopPanelGoodsItem>("ShopPanelGoodsItem");
  engine::ComponentRegistry::Register<ShopPanelGoodsDetailBox>("ShopPanelGoodsDetailBox");
  engine::ComponentRegistry::Register<ShopPanelHeroDetailBox>("ShopPanelHeroDetailBox");
  engine::ComponentRegistry::Register<HeroPolygon>("HeroPolygon");
  engine::ComponentRegistry::Register<WeaponBox>("WeaponBox");
  engine::ComponentRegistry::Register<WeaponBoxItem>("WeaponBoxItem");
  engine::ComponentRegistry::Register<ChestingPanel>("ChestingPanel");
  engine::ComponentRegistry::Register<ChestingPanelItem>("ChestingPanelItem");
  engine::ComponentRegistry::Register<WarehousePanel>("WarehousePanel");
  engine::ComponentRegistry::Register<AllWarehouseInfoBox>("AllWarehouseInfoBox");
  engine::ComponentRegistry::Register<BagPanel>("BagPanel");
  engine::ComponentRegistry::Register<GoodsBox>("GoodsBox");
  engine::ComponentRegistry::Register<GoodItem>("GoodItem");
  engine::ComponentRegistry::Register<GoodDetailPanel>("GoodDetailPanel");
  engine::ComponentRegistry::Register<GoodDetailPanelOperation>("GoodDetailPanelOperation");
  // UIManager::ShowRewardPop opens the template called RewardPanel with a
  // std::vector<SingleReward>, so the dialog on that template has to unpack exactly that type.
  engine::ComponentRegistry::Register<RewardPanel>("RewardPanel");
  engine::ComponentRegistry::Register<RewardPanelItem>("RewardPanelItem");
}

}  // namespace economy
