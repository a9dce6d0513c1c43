#pragma once
// The two detail overlays of the shop. The goods detail shows an offer's picture, name,
// introduction and price and buys it after "是否购买这个物资?"; the hero detail shows the hero
// for sale (portrait, name, attack, defence and intelligence with their growth, politics, the
// chart of the three, its own skill, the price) and recruits it after a confirmation. Either
// closes itself after a purchase, refreshes the shop and shows the reward pop-up.
//
// Goods detail ({"type": "ShopPanelGoodsDetailBox", ...}): parts "img", "nameTxt", "introTxt",
// "iat" (an IconAndText), "exit", "goBtn", "anim" (the object whose animations open it).
// Hero detail ({"type": "ShopPanelHeroDetailBox", ...}): parts "img", "nameTxt", "atkTxt",
// "defTxt", "smrtTxt", "echoTxt", "skillName", "skillIntroduction", "needTxt", "goBtn", "exit",
// "anim", "poly" (a HeroPolygon).
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/ShopSale.h"
#include "engine/Object.h"

class HeroPolygon;
class IconAndText;
class MarketShopGoodsData;
namespace engine {
class Button;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

// What both overlays share: showing and hiding, the opening animation, the close button and
// the end of a purchase. Parts are found below the overlay by their field names.
class ShopPanelDetailBase : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* goBtn = nullptr;
  engine::Button* exit = nullptr;
  std::vector<engine::TweenAnimation*> anim;
  std::shared_ptr<MarketShopGoodsData> data;

  // Hides the overlay.
  void Close();

  void Awake() override;

 protected:
  // Shown with the opening animation from the start and the close button wired; `data` = d.
  void Show(const std::shared_ptr<MarketShopGoodsData>& d);
  // The end of a purchase: a refusal's tip from the reporter, or the
  // overlay hidden, the shop refreshed, the reward pop-up and the HUD refreshed.
  void Finish(ShopSale::Result r);
  void Bind();
  virtual void BindParts() {}

 private:
  bool bound_ = false;
};

class ShopPanelGoodsDetailBox : public ShopPanelDetailBase {
 public:
  engine::Text* introTxt = nullptr;
  IconAndText* iat = nullptr;

  void Open(const std::shared_ptr<MarketShopGoodsData>& d);
  // The confirmation.
  void Go();
  void Buy();

 protected:
  void BindParts() override;
};

class ShopPanelHeroDetailBox : public ShopPanelDetailBase {
 public:
  engine::Text* atkTxt = nullptr;
  engine::Text* defTxt = nullptr;
  engine::Text* smrtTxt = nullptr;
  engine::Text* echoTxt = nullptr;
  engine::Text* skillName = nullptr;
  engine::Text* skillIntroduction = nullptr;
  engine::Text* needTxt = nullptr;
  HeroPolygon* poly = nullptr;

  void Open(const std::shared_ptr<MarketShopGoodsData>& d);
  // The confirmation.
  void OnClick();
  void Buy();

 protected:
  void BindParts() override;
};
