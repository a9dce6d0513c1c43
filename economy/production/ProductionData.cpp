/*
 * Answers questions about a recipe by looking its GoodsId up in the config tables at each call.
 * Nothing is cached, so a loaded recipe follows the present tables. The value getters turn a
 * missing row into 0 or empty, and the lookups do the logging. The catalogues at the end share one
 * template and differ in recipe class and table.
 */
#include "economy/production/ProductionData.h"

#include "core/rules/AnimalConfig.h"
#include "core/rules/BookGoodsConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/MaterialConfig.h"
#include "core/rules/PlantConfig.h"
#include "core/rules/ProductionConfig.h"
#include "core/rules/WeaponGoodsConfig.h"
#include "core/services/DevelopHelper.h"

namespace {

// One recipe of class Recipe per row of the catalogue table Row, in table order.
template <class Recipe, class Row>
std::vector<std::shared_ptr<Recipe>> Catalogue() {
  std::vector<std::shared_ptr<Recipe>> out;
  // The catalogue row gives just the id; needs, level and result come later from ProductionConfig
  // under that same id.
  for (const auto& row : KivaConfigReader::ConfigReader::Get<Row>()) out.push_back(std::make_shared<Recipe>(row->GoodsId));
  return out;
}

}  // namespace

std::shared_ptr<const KivaConfigReader::ProductionConfig> ProductionData::ConfigProduction() const {
  auto row = KivaConfigReader::ProductionConfig::Find(GoodsId);
  if (!row) DevelopHelper::LogError("配置未能找到 ProductionConfig:" + std::string(GoodsId));
  return row;
}

std::shared_ptr<const KivaConfigReader::GoodsConfig> ProductionData::Goods() const {
  auto row = KivaConfigReader::GoodsConfig::Find(GoodsId);
  if (!row) DevelopHelper::LogError("goods配置文件出错" + std::string(GoodsId));
  return row;
}

// Names the recipe's own GoodsId, which is a separate value from the ResultID a collection stores.
std::string ProductionData::Name() const {
  auto row = Goods();
  return row ? row->Name : std::string();
}

int ProductionData::NeedLv() const {
  auto row = ConfigProduction();
  return row ? row->NeedBuildingLv : 0;
}

std::string ProductionData::ResultID() const {
  auto row = ConfigProduction();
  return row ? row->ResultGoods : std::string();
}

// The 0 for a missing row makes both the estimate and the collected amount 0.
int ProductionData::ResultCount() const {
  auto row = ConfigProduction();
  return row ? row->ResultGoodsCount : 0;
}

// Returns a copy, so changes a caller makes to the list do not reach the config table.
std::vector<SingleReward> ProductionData::Needs() const {
  auto row = ConfigProduction();
  return row ? row->Needs : std::vector<SingleReward>();
}

// The time is an entry of the same list as the goods to pay, so a missing row means both no cost
// and no rounds.
int ProductionData::NeedTime() const { return SingleReward::Time(Needs()); }

std::vector<std::shared_ptr<PlantData>> PlantData::All() { return Catalogue<PlantData, KivaConfigReader::PlantConfig>(); }

std::vector<std::shared_ptr<AnimalData>> AnimalData::All() {
  return Catalogue<AnimalData, KivaConfigReader::AnimalConfig>();
}

std::vector<std::shared_ptr<MaterialData>> MaterialData::All() {
  return Catalogue<MaterialData, KivaConfigReader::MaterialConfig>();
}

std::vector<std::shared_ptr<WeaponGoodsData>> WeaponGoodsData::All() {
  return Catalogue<WeaponGoodsData, KivaConfigReader::WeaponGoodsConfig>();
}

// The elements are true BookGoodsData, which lets RecipeArgument tell them from other kinds'
// recipes.
std::vector<std::shared_ptr<BookGoodsData>> BookGoodsData::All() {
  return Catalogue<BookGoodsData, KivaConfigReader::BookGoodsConfig>();
}
