#pragma once
// Runs the buildings of one computer-tribe totem at the end of its turn: houses on, production
// chosen by the totem's needs, barracks slots built and recruited, markets opened and emptied,
// trees and stones harvested while their goods are needed, finished work accepted. No hero is
// appointed where the player would appoint one.
#include <memory>
#include <string>
#include <vector>

class MapBuildingData;
class ProductionBuildingData;
class ProductionData;
class SoilderHouseData;
class MarketData;
class AssetMonoData;
class HouseData;
class WareHouseData;

class EnemyAiBuildingFunction {
 public:
  // Every building of the totem's area, from the last item of the area's live list to the
  // first; a record the visit removes (a harvested stone) skips no other.
  static void AiExecuteTotemBuilding(int totemMid);
  static void AiSingleBuilding(const std::shared_ptr<MapBuildingData>& md);
  static void AiProductionBuilding(const std::shared_ptr<ProductionBuildingData>& md);
  static void AiSoilderHouse(const std::shared_ptr<SoilderHouseData>& md);
  static void AiMarket(const std::shared_ptr<MarketData>& md);
  static void AiAssetMono(const std::shared_ptr<AssetMonoData>& amd);
  static void AiHouse(const std::shared_ptr<HouseData>& md);
  static void AiWarehouse(const std::shared_ptr<WareHouseData>& md);
  static bool CompareGoUping(const std::shared_ptr<MapBuildingData>& md);

  // The recipes the building can make at its level, in table order, as new records.
  static std::vector<std::shared_ptr<ProductionData>> GetProductionCanProduce(const ProductionBuildingData& pd);
  // The tribe's first free hero in the state's hero order.
  static bool ExistIdleHero(const std::string& partyId, std::string& heroOnlyId);
};
