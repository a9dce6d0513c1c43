/*
 * Connects the economy's views to the engine and the map. One function registers the component
 * classes under the names templates use, one loads the view templates into the object pool, and
 * one installs the hooks that the map and a totem's capture call. Registration has to come before
 * the templates are provided, since a template whose view class is not registered is passed over.
 */
#include "economy/building/BuildingViews.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "core/rules/ConfigReader.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/ObjectPool.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/actors/ActorComponents.h"
#include "economy/assetmono/AssetMono.h"
#include "economy/bookhouse/BuildingBookHouse.h"
#include "economy/building/Building2dUi.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingItemBg.h"
#include "economy/field/BuildingField.h"
#include "economy/field/BuildingPlant.h"
#include "economy/house/BuildingHouse.h"
#include "economy/house/HouseUI.h"
#include "economy/ironhouse/BuildingIronHouse.h"
#include "economy/market/BuidlingMarket.h"
#include "economy/market/MarketUI.h"
#include "economy/pasture/BuildingAnimalHouse.h"
#include "economy/production/ProductionBuildingUi.h"
#include "economy/totem/BuildingTotem.h"
#include "economy/totem/TotemData.h"
#include "economy/totem/TotemHooks.h"
#include "economy/totem/TotemUi.h"
#include "economy/warehouse/BuildingWarehouse.h"
#include "economy/warehouse/WarehouseUI.h"
#include "economy/weaponhouse/BuildingWeaponHouse.h"
#include "map/minimap/MipMapCamera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "map/MapHooks.h"
#include "map/minimap/MipMapCamera.h"

namespace economy {

// The strings are the "type" values of template files, so renaming one here cuts off the templates
// that use it.
void RegisterBuildingViewComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BuildingItem>("BuildingItem");
  ComponentRegistry::Register<Building2dUi>("Building2dUi");
  ComponentRegistry::Register<BuildingItemBg>("BuildingItemBg");
  ComponentRegistry::Register<BuildingTotem>("BuildingTotem");
  ComponentRegistry::Register<TotemUi>("TotemUi");
  ComponentRegistry::Register<BuildingHouse>("BuildingHouse");
  ComponentRegistry::Register<HouseUI>("HouseUI");
  ComponentRegistry::Register<ProductionBuildingUi>("ProductionBuildingUi");
  // Several template names may share one class: this one and "IronhouseUI" create the same
  // component as "ProductionBuildingUi".
  ComponentRegistry::Register<ProductionBuildingUi>("PastureUI");
  ComponentRegistry::Register<ProductionBuildingUi>("IronhouseUI");
  ComponentRegistry::Register<FieldUI>("FieldUI");
  ComponentRegistry::Register<BuildingField>("BuildingField");
  ComponentRegistry::Register<BuildingPlant>("BuildingPlant");
  ComponentRegistry::Register<BuildingAnimalHouse>("BuildingAnimalHouse");
  ComponentRegistry::Register<BuildingIronHouse>("BuildingIronHouse");
  ComponentRegistry::Register<BuildingWeaponHouse>("BuildingWeaponHouse");
  ComponentRegistry::Register<BuildingBookHouse>("BuildingBookHouse");
  ComponentRegistry::Register<BuildingWarehouse>("BuildingWarehouse");
  ComponentRegistry::Register<WarehouseUI>("WarehouseUI");
  ComponentRegistry::Register<BuidlingMarket>("BuidlingMarket");
  ComponentRegistry::Register<MarketUI>("MarketUI");
  ComponentRegistry::Register<Tree>("Tree");
  ComponentRegistry::Register<Stone>("Stone");
  RegisterActorComponents();
}

// Collects the template ids first and loads afterwards. The set brings an id used by many records
// down to one load.
void ProvideBuildingViewTemplates(ObjectPool& pool) {
  std::set<std::string> ids;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::MapItemConfig>())
    if (!row->PrefabID.empty()) ids.insert(row->PrefabID);
  // Without a loaded state the ids of the item table alone are served. Records add ids that the
  // table may lack; those marked IsSide are left out.
  if (GameManager::pdata)
    for (const auto& record : GameManager::pdata->MapItemDatas.View())
      if (record && !record->IsSide) ids.insert(record->PrefabId);
  for (const std::string& id : ids) {
    // A template the pool already has is kept, so a repeated call loads only what is still absent.
    if (pool.originObj.count(id)) continue;
    // Buildings have their templates in one folder, the troops in another.
    for (const char* folder : {"building2d/buildings/", "building2d/troops/"}) {
      const std::string path = folder + id;
      // A missing file moves on to the next folder: an id without a file under buildings is tried
      // under troops.
      if (!engine::Resources::Exists(path, {".json"})) continue;
      auto tree = engine::Templates::Load(path);
      // A file that exists but does not load ends the search for this id; the second folder is not
      // tried.
      if (!tree) break;
      // A view whose class is not linked into this program (a wagon's in a program without the
      // military) is left to the stand-in.
      const auto& parts = tree->value("components", nlohmann::json::array());
      // The first component stands for the view, so its type alone is tested. A template with no
      // components, or whose first one has no type, gives an empty name and is accepted.
      const std::string view = parts.is_array() && !parts.empty() ? parts[0].value("type", std::string()) : std::string();
      if (!view.empty() && !engine::ComponentRegistry::Has(view)) break;
      pool.originObj[id] = tree;
      // The first folder that has the template wins, so a building hides a troop of the same id.
      break;
    }
  }
}

// The hooks are plain assignments: a repeated call replaces them and does not stack them.
void InstallBuildingViewHooks() {
  MapHooks::provideViewTemplates = ProvideBuildingViewTemplates;
  TotemHooks::refreshMinimap = [] {
    // The tutorial builds no minimap, so a capture there rebuilds nothing.
    if (MipMapCamera::Instance) MipMapCamera::Instance->Refresh();
  };
  // A totem's view gets the attacker and the positions to play its fall. Any other view is just
  // spawned again on the record it already holds, and the attacker and positions go unused.
  TotemHooks::showCapture = [](MapItem& view, TotemData& totem, IAttack* attacker, const std::vector<engine::Vec3>& positions) {
    if (auto* v = dynamic_cast<BuildingTotem*>(&view)) {
      v->OnDead(attacker, positions);
    } else {
      view.OnSpwan(view.data);
    }
    (void)totem;
  };
}

}  // namespace economy
