/*
 * Answers the path search's questions by passing the three step tests to MapManager and the
 * barracks lookup to a MapHooks hook; Install must run before a search can use them, and gives the
 * search a shared rules object without data of its own.
 */
#include "map/MapPathRules.h"

#include <memory>

#include "core/grid/AStarWrapper.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"

bool MapPathRules::CanSoilderGo(const Dot& from, const Dot& to, KivaAstar::PathPackage& package) {
  return MapManager::CanSoilderGo(from, to, package);
}

bool MapPathRules::CanTransporterGo(const Dot& from, const Dot& to, KivaAstar::PathPackage& package) {
  return MapManager::CanTransporterGo(from, to, package);
}

bool MapPathRules::CanMovementGo(const Dot& to, KivaAstar::PathPackage& package) {
  return MapManager::CanMovementGo(to, package);
}

int MapPathRules::BelongSoilderHouseMid(const MapItemData& soilder) {
  return MapHooks::troopBarracksMid(soilder);
}

void MapPathRules::Install() { KivaAstar::AStarWrapper::SetRules(std::make_shared<MapPathRules>()); }
