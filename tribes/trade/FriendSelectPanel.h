#pragma once
// The third-tribe picker: one cell for every tribe the given tribe has a relation with, the
// player's tribe left out, in the order of the relation records. A pick hands the tribe back
// through GameManager::bridgeEnemyData and the hand-over callback, then the picker closes.
//
// Template "PanelPrefabs/FriendSelectPanel": the panel frame's "itemPrefab" (a cell carrying a
// FriendSelectIcon) and "itemContainer". The cell's parts by their field names: img, btn (the
// cell's own button when absent), nameTxt, friendValueTxt, stateImg, friendStar, headOutline,
// boxOutline. While the relation screen is open the cell takes its band colours and state
// pictures; otherwise the cell's own settings: "hate", "danger", "normal", "good", "love"
// ("#rrggbb") and "hateSprite", "loveSprite", "brotherSprite", "fatherSprite", "overcomeSprite".
#include <any>
#include <functional>
#include <string>

#include "core/ui/PanelBase.h"
#include "engine/Math.h"

class RelationshipData;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The band colours and state pictures of a cell's template.
struct RelationLook {
  engine::Color hate, danger, normal, good, love;
  std::string hateSprite, loveSprite, brotherSprite, fatherSprite, overcomeSprite;

  engine::Color BandColor(int value) const;
  // The picture of a state mark; "" for any other name.
  std::string Sprite(const std::string& mark) const;
};

class FriendSelectPanel : public PanelBase {
 public:
  void Refresh(const std::any& data) override;
};

class FriendSelectIcon : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* friendValueTxt = nullptr;
  engine::Image* stateImg = nullptr;
  engine::Image* friendStar = nullptr;
  engine::Image* headOutline = nullptr;
  engine::Image* boxOutline = nullptr;
  // The template's own band colours and pictures.
  RelationLook look;

  void Init(const std::string& host, const std::string& client, std::function<void()> ac);
  // Tints the cell by the relation's band and shows its state mark.
  void ChangeColor(const RelationshipData& rd);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
