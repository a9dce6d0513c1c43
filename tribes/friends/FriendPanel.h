#pragma once
// The relation screen: one row for every living tribe other than the player's, and the picked
// tribe in a detail area (troops, goods, relations, the meter towards the player and the act
// menu). The HUD's friend button opens it; the act panels refresh it after an act.
//
// Template "PanelPrefabs/FriendPanel" ({"type": "FriendPanel", ...} plus the panel frame's row
// settings "itemPrefab" and "itemContainer"): the band colours "hate", "danger", "normal",
// "good", "love" ("#rrggbb"), the mark pictures "brotherSprite", "loveSprite",
// "overcomeSprite", "fatherSprite", "hateSprite", and the parts "noGo" and "detail" (an object
// carrying a FriendPanelDetail).
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"
#include "engine/Math.h"

class FriendPanelDetail;
class FriendPanelItem;

// The five bands a relation value falls into, the same rule for every colour and mark.
enum class RelationBand { hate, danger, normal, good, love };

class FriendPanel : public PanelBase {
 public:
  // The open relation screen; none while no relation screen is open (cleared as it closes).
  static inline FriendPanel* Instance = nullptr;

  FriendPanelDetail* detail = nullptr;
  engine::Color hate, danger, normal, good, love;
  std::string brotherSprite, loveSprite, overcomeSprite, fatherSprite, hateSprite;
  engine::GameObject* noGo = nullptr;
  // The rows of the current listing, in the listing's order.
  std::vector<FriendPanelItem*> friendItemPools;

  // 90 to 100 love, 70 to 89 good, 40 to 69 normal, 20 to 39 danger, below 20 hate.
  static RelationBand BandOf(int value);
  // The mark a band sets by itself: "love", "hate" or none.
  static std::string BandMark(int value);

  // The band colour of a value among five given colours, and the picture of a mark among five
  // given pictures: the one rule for the relation screen and for any cell that tints like it.
  static engine::Color BandColor(int value, const engine::Color& hate, const engine::Color& danger,
                                 const engine::Color& normal, const engine::Color& good, const engine::Color& love);
  static std::string MarkSprite(const std::string& mark, const std::string& hateSprite, const std::string& loveSprite,
                                const std::string& brotherSprite, const std::string& fatherSprite,
                                const std::string& overcomeSprite);

  engine::Color GetValueColor(int value) const;
  // The picture of a state mark ("hate", "love", "brother", "father", "overcome"); none for any
  // other name.
  std::string GetSprite(const std::string& mark) const;

  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;
  // A closing screen is no longer the open one, also during its closing animation.
  void Close() override;
  // Rebuilds the listing; the detail area is empty afterwards.
  void LoadEnemyItems();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
