#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class GoodsConfig;
class ProductionConfig;
}  // namespace KivaConfigReader

// A recipe at work in a production building; every other attribute is looked up from its GoodsId.
// Each production kind lists its recipes as its own subclass; the computer tribes use plain ones.
class ProductionData {
 public:
  KIVA_SAVED(ProductionData);
  engine::serial::String GoodsId;

  ProductionData() = default;
  explicit ProductionData(std::string gid) : GoodsId(std::move(gid)) {}
  virtual ~ProductionData() = default;

  // The recipe's ProductionConfig row (the first with its GoodsId); none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::ProductionConfig> ConfigProduction() const;
  // The GoodsConfig row of GoodsId; none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::GoodsConfig> Goods() const;
  // The goods name of GoodsId; empty without a row.
  std::string Name() const;
  // Values of the recipe's row; 0 or empty without one.
  int NeedLv() const;
  std::string ResultID() const;
  int ResultCount() const;
  std::vector<SingleReward> Needs() const;
  // Rounds the production takes: the "time" entry of Needs, 0 (logged) without one.
  int NeedTime() const;

  template <class V>
  void Members(V& v) {
    v("GoodsId", GoodsId);
  }
};

// A field's recipe.
class PlantData : public ProductionData {
 public:
  KIVA_SAVED(PlantData);

  PlantData() = default;
  explicit PlantData(std::string gid) : ProductionData(std::move(gid)) {}

  // One new recipe per PlantConfig row, in table order.
  static std::vector<std::shared_ptr<PlantData>> All();

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};

// A pasture's recipe.
class AnimalData : public ProductionData {
 public:
  KIVA_SAVED(AnimalData);

  AnimalData() = default;
  explicit AnimalData(std::string gid) : ProductionData(std::move(gid)) {}

  // One new recipe per AnimalConfig row, in table order.
  static std::vector<std::shared_ptr<AnimalData>> All();

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};

// An iron house's recipe.
class MaterialData : public ProductionData {
 public:
  KIVA_SAVED(MaterialData);

  MaterialData() = default;
  explicit MaterialData(std::string gid) : ProductionData(std::move(gid)) {}

  // One new recipe per MaterialConfig row, in table order.
  static std::vector<std::shared_ptr<MaterialData>> All();

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};

// A weapon house's recipe.
class WeaponGoodsData : public ProductionData {
 public:
  KIVA_SAVED(WeaponGoodsData);

  WeaponGoodsData() = default;
  explicit WeaponGoodsData(std::string gid) : ProductionData(std::move(gid)) {}

  // One new recipe per WeaponGoodsConfig row, in table order.
  static std::vector<std::shared_ptr<WeaponGoodsData>> All();

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};

// A book house's recipe.
class BookGoodsData : public ProductionData {
 public:
  KIVA_SAVED(BookGoodsData);

  BookGoodsData() = default;
  explicit BookGoodsData(std::string gid) : ProductionData(std::move(gid)) {}

  // One new recipe per BookGoodsConfig row, in table order.
  static std::vector<std::shared_ptr<BookGoodsData>> All();

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};

// A page's argument holding a recipe, seen as recipe class T: none when it holds no recipe or one
// of another class.
template <class T = ProductionData>
std::shared_ptr<T> RecipeArgument(const std::any& arg) {
  const auto* recipe = std::any_cast<std::shared_ptr<ProductionData>>(&arg);
  return recipe ? std::dynamic_pointer_cast<T>(*recipe) : nullptr;
}
