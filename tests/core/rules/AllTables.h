/*
 * Gathers the record classes into a single type list, so that a test template can be written once
 * and unpacked over all of them at compile time. The includes and the list match one for one, and
 * a new table needs a line in both. A class listed without its header does not compile, but a
 * header without a list entry compiles quietly and leaves that table out of whatever walks
 * AllTables.
 */
#pragma once
// Every record class, for the tests that walk all shipped tables.
#include "core/rules/AnimalConfig.h"
#include "core/rules/AssetMonoConfig.h"
#include "core/rules/AttackerConfig.h"
#include "core/rules/BookConfig.h"
#include "core/rules/BookGoodsConfig.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/ChestConfig.h"
#include "core/rules/ChestMaxTimeConfig.h"
#include "core/rules/ChestRewardConfig.h"
#include "core/rules/DramaConfig.h"
#include "core/rules/EnviromentConfig.h"
#include "core/rules/GameEventConfig.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HealthConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroExpConfig.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/HouseConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/MarketConfig.h"
#include "core/rules/MarketGoodsConfig.h"
#include "core/rules/MaterialConfig.h"
#include "core/rules/MissionConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/rules/PlantConfig.h"
#include "core/rules/ProductionBuildingConfig.h"
#include "core/rules/ProductionConfig.h"
#include "core/rules/SoilderConfig.h"
#include "core/rules/SoilderHouseConfig.h"
#include "core/rules/SoilderHouseDotConfig.h"
#include "core/rules/SoilderHouseDotUpingConfig.h"
#include "core/rules/TotemConfig.h"
#include "core/rules/WarehouseConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/rules/WeaponGoodsConfig.h"
#include "core/rules/WeaponSkillConfig.h"

// Carries types in its parameter pack and holds no data, so making a TableList object builds no
// record. The types are taken back out by deduction: a function template with a parameter of type
// TableList<T...>, called with AllTables{}, gets T as the classes in the order listed and can then
// expand a call for each. The body is empty on purpose, as a member for each T would require every
// record class to be constructible just to pass the list along.
template <class... T>
struct TableList {};

using AllTables =
    TableList<KivaConfigReader::AnimalConfig, KivaConfigReader::AssetMonoConfig,
              KivaConfigReader::AttackerConfig, KivaConfigReader::BookConfig,
              KivaConfigReader::BookGoodsConfig, KivaConfigReader::BuildingInfoConfig,
              KivaConfigReader::BuildingShopConfig, KivaConfigReader::ChestConfig,
              KivaConfigReader::ChestMaxTimeConfig, KivaConfigReader::ChestRewardConfig,
              KivaConfigReader::DramaConfig, KivaConfigReader::EnviromentConfig,
              KivaConfigReader::GameEventConfig, KivaConfigReader::GoodsConfig,
              KivaConfigReader::HealthConfig, KivaConfigReader::HeroConfig,
              KivaConfigReader::HeroExpConfig, KivaConfigReader::HeroPaymentConfig,
              KivaConfigReader::HouseConfig, KivaConfigReader::MapItemConfig,
              KivaConfigReader::MarketConfig, KivaConfigReader::MarketGoodsConfig,
              KivaConfigReader::MaterialConfig, KivaConfigReader::MissionConfig,
              KivaConfigReader::PartyConfig, KivaConfigReader::PlantConfig,
              KivaConfigReader::ProductionBuildingConfig, KivaConfigReader::ProductionConfig,
              KivaConfigReader::SoilderConfig, KivaConfigReader::SoilderHouseConfig,
              KivaConfigReader::SoilderHouseDotConfig, KivaConfigReader::SoilderHouseDotUpingConfig,
              KivaConfigReader::TotemConfig, KivaConfigReader::WarehouseConfig,
              KivaConfigReader::WeaponConfig, KivaConfigReader::WeaponGoodsConfig,
              KivaConfigReader::WeaponSkillConfig>;
