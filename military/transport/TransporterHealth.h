#pragma once
// A wagon's health view and its bar: the bar is shown at any hit points, with the driver's
// portrait, the rounds of food left and an icon for each of the first five goods of the load,
// in the colour of the wagon's state (may act, has acted, another tribe's).
//
// Template settings:
//   {"type": "TransporterHealth", "barUI": "hpBar"}   the object carrying the TransporterHealthBar
//   {"type": "TransporterHealthBar", "hpImg": .., "numTxt": .., "HeroIcon": "head", "lastTxt": "food",
//    "outlineHead": "headFrame", "item": "good", "itemContainer": "goods",
//    "normalColor": "#..", "activedColor": "#..", "enemyColor": "#.."}
// The goods icon template is an Image kept hidden; icons are made beside it under the container.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "engine/Math.h"
#include "engine/serial/Saved.h"
#include "map/view/MapItemHealth.h"

class TransporterHealthBar : public HealthBar {
 public:
  // The most goods icons a bar shows.
  static constexpr int kMaxGoodsIcons = 5;

  engine::Color normalColor{1, 1, 1, 1};
  engine::Color activedColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color enemyColor{0.8f, 0.2f, 0.2f, 1};
  engine::Image* outlineHead = nullptr;
  engine::Image* HeroIcon = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  engine::Text* lastTxt = nullptr;
  // The icon objects made so far, shown or kept hidden for reuse.
  std::vector<engine::ObjectRef> _pool;

  void SetIdleColor();
  void SetGrey();
  void SetEnemy();
  // The number and fill, then the driver's portrait and the rounds of food left.
  void RefreshHealthBar(const std::shared_ptr<HealthData>& d) override;
  // One icon per load entry, for the first five.
  void InitGoods(const engine::serial::List<SingleReward>& sr);
  // The first hidden icon, shown, or else a new one.
  engine::GameObject* GetItem();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void BindWagonParts();

 private:
  void Paint(engine::Color c);
  std::string headName_ = "HeroIcon", lastName_ = "lastTxt", outlineName_ = "outlineHead", itemName_ = "item",
              containerName_ = "itemContainer";
  bool wagonBound_ = false;
};

class TransporterHealth : public MapItemHealth {
 public:
  // The bar's colour states.
  static constexpr int kMayAct = unitbar::kMayAct;
  static constexpr int kActed = unitbar::kActed;
  static constexpr int kEnemy = unitbar::kEnemy;

  // Keeps the record and shows it on the bar, whatever the hit points.
  void Refresh(const std::shared_ptr<HealthData>& d) override;
  // The same, then the colour by state (kMayAct, kActed, kEnemy; others keep the colours).
  void Refresh(const std::shared_ptr<HealthData>& d, int state);
  void InitGoods(const engine::serial::List<SingleReward>& sr);

  TransporterHealthBar* WagonBar() const;
};
