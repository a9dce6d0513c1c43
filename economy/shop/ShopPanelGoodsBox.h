#pragma once
// The shop's list of offers and its cell. A cell shows the offer's picture, its count and its
// price, the price in red while the focused totem holds less than it asks; its button opens
// the offer's detail.
//
// Box ({"type": "ShopPanelGoodsBox", "item": "item", "itemContainer": "content"}): the cell
// template and the cells' parent, found by name below the box.
// Cell ({"type": "ShopPanelGoodsItem", ...}): parts "img", "countTxt", "goBtn", "iat" (an
// IconAndText).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"
#include "engine/Object.h"

class IconAndText;
class MarketShopGoodsData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ShopPanelGoodsBox : public engine::Behaviour {
 public:
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  std::vector<engine::ObjectRef> pools;

  // Shows the box with one cell per offer, in order.
  void Refresh(const std::vector<std::shared_ptr<MarketShopGoodsData>>& d);
  // Hides every cell made so far.
  void DealPool();
  // The first hidden cell shown again, or a new one.
  engine::GameObject* GetItem();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string itemName_ = "item", containerName_ = "itemContainer";
  bool bound_ = false;
};

class ShopPanelGoodsItem : public ItemUiBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* countTxt = nullptr;
  engine::Button* goBtn = nullptr;
  IconAndText* iat = nullptr;
  std::shared_ptr<MarketShopGoodsData> data;

  void Refresh(const std::shared_ptr<MarketShopGoodsData>& d);
  void OnClick();

  // The offer's picture: a hero's portrait, a treasure's picture or the goods icon.
  static std::string Picture(const MarketShopGoodsData& d);
  // The price row filled with the offer's price (not reddened).
  static void ShowPrice(IconAndText* iat, const MarketShopGoodsData& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string names_[4] = {"img", "countTxt", "goBtn", "iat"};
  bool bound_ = false;
};
