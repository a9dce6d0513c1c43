#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "core/state/MapBuildingData.h"
#include "core/state/OrderedMap.h"
#include "economy/market/MarketShopGoodsData.h"
#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class TotemConfig;
class MarketGoodsConfig;
}  // namespace KivaConfigReader

class MarketData;

// A totem and its area of tiles: the unit to which a tribe's buildings, warehouses, people and shop offers belong.
// It gathers aura through sacrifices and rises in level; the player's totems renew the area's
// shop offers every month. A totem is never destroyed: used up, it is captured.
class TotemData : public MapBuildingData {
 public:
  KIVA_SAVED(TotemData);
  int TotemIndex = 0;
  int _currentExp = 0;
  bool wasSacrificed = false;
  bool wasPrayed = false;
  engine::serial::List<Dot> _affectArea;
  int _comfortableValue = 0;
  engine::serial::String TotemName;
  engine::serial::List<std::shared_ptr<MarketShopGoodsData>> _shopGoods;

  TotemData() = default;
  TotemData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  using OfferRows = OrderedMap<int, std::shared_ptr<const KivaConfigReader::MarketGoodsConfig>>;

  // What the totem panel may offer for a sacrifice, first match.
  enum class SacrificeStatus {
    MaxLevel,              // at the highest level: nothing more to gain
    Sacrificing,           // a sacrifice is running this round
    SacrificedThisSeason,  // marked by wasSacrificed
    Open,                  // a sacrifice may start
  };

  // ---- Aura and level.
  int CurrentExp() const { return _currentExp; }
  // Sets the aura. Reaching the level's NeedExp below the highest level raises the level by
  // one and empties the aura: what exceeds NeedExp is lost (intended). At the highest level the
  // aura just grows.
  void CurrentExp(int v);
  // NeedExp of the current level; 0 without a row.
  int NextLvExp() const;
  bool IsSacrificing() const { return State == BuildingState::Working; }
  // The area's tiles, created empty on first use.
  engine::serial::List<Dot>& AffectArea() { return _affectArea.EnsureCreated(); }
  // The TotemConfig row of the template and current level; none (logged) when missing.
  std::shared_ptr<const KivaConfigReader::TotemConfig> Config() const;
  // The cost of one sacrifice and the yield of a prayer at the current level; empty without a row.
  std::vector<SingleReward> SacrificeNeed() const;
  std::vector<SingleReward> PrayYield() const;
  // The area's shop offers, created empty on first use.
  engine::serial::List<std::shared_ptr<MarketShopGoodsData>>& ShopGoods() { return _shopGoods.EnsureCreated(); }
  void ShopGoods(engine::serial::List<std::shared_ptr<MarketShopGoodsData>> goods) { _shopGoods = std::move(goods); }

  // ---- Sacrifice, as the totem panel runs it.
  SacrificeStatus GetSacrificeStatus();
  // Whether the totem's area holds the whole sacrifice cost; `more` is what is missing.
  bool CanPaySacrifice(std::vector<SingleReward>& more);
  // Pays the sacrifice cost from the totem's area: goods from its warehouses, workers hired
  // into the totem until the sacrifice ends, action points from its tribe. False, and nothing
  // paid, when no sacrifice is open or the area cannot pay.
  bool PaySacrifice();
  // Starts the sacrifice: one round of work; the aura comes when the round ends it.
  void StartSacrifice() { StartWorking(1); }

  // ---- Shop offers.
  // Replaces the offers by a new draw from the offer table.
  void LoadNewGoods();
  // The offer rows the area may be given, by row Id in table order.
  OfferRows GetGoodsCanGet();

  // ---- Overrides of the building record.
  // Renews the player's offers (every round in the tutorial, and in the first week of every
  // month), clears the sacrifice and prayer marks, then the common weekly step.
  void PassOneRound() override;
  void FilishBuilding() override;
  void FilishCrash() override;
  // The end of a sacrifice: the aura gain, back to idle, workers given back.
  void FilishWorking() override;
  void FilishUping() override;
  void StartWorking(int time) override;
  // The capture: the attacker's tribe takes the totem at level 1 with full hit points, and
  // every other building of the area but trees and stones is torn down.
  void Dead(IAttack* attacker) override;

  template <class V>
  void Members(V& v) {
    v("TotemIndex", TotemIndex);
    v("_currentExp", _currentExp);
    v("wasSacrificed", wasSacrificed);
    v("wasPrayed", wasPrayed);
    v("_affectArea", _affectArea);
    v("_comfortableValue", _comfortableValue);
    v("TotemName", TotemName);
    v("_shopGoods", _shopGoods);
    v.template Base<MapBuildingData>(*this);
  }

 private:
  // The standing records of the area, or none (logged) for a totem without an item list (one
  // placed during play is indexed from the next map start on).
  const std::vector<std::shared_ptr<MapItemData>>* AreaItems() const;
  // The area's markets, in area order; none without an item list.
  std::vector<std::shared_ptr<MarketData>> AreaMarkets() const;
  // The highest level among the markets; 1 when there is none.
  static int HighestMarketLevel(const std::vector<std::shared_ptr<MarketData>>& markets);
  OfferRows GetGoodsCanGet(const std::vector<std::shared_ptr<MarketData>>& markets);
};
