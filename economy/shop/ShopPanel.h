#pragma once
// The shop dialog: the focused totem's offers, goods, treasures and books on the goods tab and
// heroes on the hero tab, each sold once for goods of that totem's warehouses. A cell opens the
// goods detail or, for a hero, the hero detail, whose button buys it after a confirmation. The
// third tab shows neither list (its content is the template's).
//
// Template "PanelPrefabs/ShopPanel" ({"type": "ShopPanel", ...} plus the panel frame's
// settings); parts named by the settings, each defaulting to the field's name: "goodBox" (a
// ShopPanelGoodsBox), "heroBox" (kept hidden), "goodDetail", "heroDetail" (the two detail
// overlays), "goodsTg", "heroTg", "chestTg" (toggles), "newGoods", "newHero" (count markers)
// with "goodsCntTxt", "heroCntTxt".
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class MarketShopGoodsData;
class ShopPanelGoodsBox;
class ShopPanelGoodsDetailBox;
class ShopPanelHeroDetailBox;
namespace engine {
class Text;
class Toggle;
}  // namespace engine

class ShopPanel : public PanelBase {
 public:
  static inline ShopPanel* Instance = nullptr;
  ShopPanelGoodsBox* goodBox = nullptr;
  engine::GameObject* heroBox = nullptr;
  ShopPanelGoodsDetailBox* goodDetail = nullptr;
  ShopPanelHeroDetailBox* heroDetail = nullptr;
  engine::Toggle* goodsTg = nullptr;
  engine::Toggle* heroTg = nullptr;
  engine::Toggle* chestTg = nullptr;
  engine::GameObject* newGoods = nullptr;
  engine::GameObject* newHero = nullptr;
  engine::Text* goodsCntTxt = nullptr;
  engine::Text* heroCntTxt = nullptr;
  // 1 goods tab, 2 hero tab, 3 exploration tab.
  int currentSelct = 1;

  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;
  void HideAll();
  void OnGoodTgClick();
  void OnHeroTgClick();
  // The count markers of the two tabs; never in the tutorial.
  void RefreshRedDot();
  // The focused totem's hero offers, or its other offers, in list order.
  std::vector<std::shared_ptr<MarketShopGoodsData>> CollectMarketData(bool isHero);
  // The hero detail for type 1, the goods detail for any other type.
  void ShowGoodsDetail(const std::shared_ptr<MarketShopGoodsData>& d, int type);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  enum Part { kGoodBox, kHeroBox, kGoodDetail, kHeroDetail, kGoodsTg, kHeroTg, kChestTg, kNewGoods, kNewHero,
              kGoodsCnt, kHeroCnt, kParts };
  std::string names_[kParts] = {"goodBox", "heroBox", "goodDetail", "heroDetail", "goodsTg", "heroTg",
                                "chestTg", "newGoods", "newHero", "goodsCntTxt", "heroCntTxt"};
  bool partsBound_ = false;
};
