#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A recipe at work in a production building; every other attribute is looked up from its GoodsId.
class ProductionData {
 public:
  KIVA_SAVED(ProductionData);
  engine::serial::String GoodsId;

  ProductionData() = default;
  explicit ProductionData(std::string gid) : GoodsId(std::move(gid)) {}
  virtual ~ProductionData() = default;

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

  template <class V>
  void Members(V& v) {
    v.template Base<ProductionData>(*this);
  }
};
