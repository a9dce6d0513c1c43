#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/MapBuildingData.h"
#include "economy/production/ProductionData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class ProductionBuildingConfig;
}

// A building that produces goods from a recipe: the needs are paid when it starts, it works for
// the recipe's rounds, fixes its hero's bonus when it finishes, then waits (999 rounds) until the
// owner collects the product into the totem's warehouses, all or nothing after a room check.
// Fields, pastures, iron, weapon and book houses are its kinds; the computer tribes drive theirs
// through the same record.
class ProductionBuildingData : public MapBuildingData {
 public:
  KIVA_SAVED(ProductionBuildingData);
  std::shared_ptr<ProductionData> currentProduction;
  bool continueWork = false;
  bool changetToFood = false;
  float HeroAdditionPercent = 0;

  ProductionBuildingData() = default;
  ProductionBuildingData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // Rounds a finished production waits for its collection.
  static constexpr int kWaitForCollection = 999;

  // The row of the building's template and level; none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::ProductionBuildingConfig> ProductionBuildingConfig() const;
  // The output multiplier of the present level; 0 without a row.
  float AddRes() const;
  // The recipe class the computer tribes match against their recipes; 0 without a row.
  float ProductionBuildingIndex() const;

  // What a collection yields now: (multiplier of the present level x the recipe's count) x the
  // hero factor fixed at the finish, in single precision, truncated; 0 without a recipe.
  int GetCurrentRapeCount() const;
  // The estimate the screens show for a recipe at the present level: multiplier x count,
  // truncated, without any hero bonus.
  int GetEstimatedCount(const ProductionData& recipe) const;

  // The finish of a production: fixes the hero factor (1 without a hero), gives the hero
  // TargetTime x the level-1 HeroExp (the building's finish adds HeroExp once more), then
  // waits for the collection with the recipe kept.
  void FilishWorking() override;
  // The collection: false, and nothing changed, when the totem's warehouses have no room for
  // the whole product; else the product is stored (what was stored goes into getRes), the
  // computer tribes' need lock of that good is dropped and the building rests idle.
  bool ExecuteGetWorkBack(std::vector<SingleReward>& getRes) override;
  // Stores one product (as food when changetToFood) into the warehouse nearest to the
  // building, and returns what was stored.
  virtual SingleReward GetRape(SingleReward d);
  // What a collection stores for the product: with changetToFood its food worth (GoodsConfig
  // Cost x amount, truncated), else the product itself.
  SingleReward StoredForm(const SingleReward& product) const;

  // What the production screens and the map object ask of the record (the screens keep their
  // pop-ups and tips).
  // The recipe needs a higher building level than the present one.
  bool IsLocked(const ProductionData& recipe) const;
  // Whether the building's totem holds the recipe's needs; `more` is what is missing.
  bool CanProduce(const ProductionData& recipe, std::vector<SingleReward>& more);
  // Starts the recipe with that hero ("nullHero" for none): pays the needs, works for the
  // recipe's rounds (1 in the tutorial for the player's buildings), redraws the view and HUD,
  // counts "productionbuildingwork" for the player's. Checks nothing: callers ask CanProduce first.
  void Producing(const std::shared_ptr<ProductionData>& recipe, const std::string& heroOnlyId);
  // Stops the production: hero and workers are freed, nothing paid comes back.
  void StopProducing();
  // Finishes the running production at once (the rewarded video).
  void FinishNow();
  // The owner's tap on a finished building: counts "trygetworkback" for the player's and
  // collects; on success the view and the HUD are redrawn.
  bool TryGetWorkBack(std::vector<SingleReward>& getRes);
  // Progress for the bars, 0..1: of the state's own time (the overlay) and of the recipe's
  // time (the producing dialog). A state without time counts as done.
  float WorkingFill() const;
  float ProducingFill() const;

  template <class V>
  void Members(V& v) {
    v("currentProduction", currentProduction);
    v("continueWork", continueWork);
    v("changetToFood", changetToFood);
    v("HeroAdditionPercent", HeroAdditionPercent);
    v.template Base<MapBuildingData>(*this);
  }
};
