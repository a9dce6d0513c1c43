#pragma once
// The gift to a tribe: the goods it wants, paid from the totem under the camera; with an
// appointed hero and a confirmation the gift is paid, the tribe counts as dealt with this round
// and the relation rises by 10.
//
// Template "PanelPrefabs/GivingPanel" ({"type": "GivePanel", ...}): children "heroBox" (a
// HeroSelectBox), "okBtn", "needs" (an AssetLister), and the frame's "exitBtn".
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/ui/PanelBase.h"

class AChatData;
class AssetLister;
class HeroSelectBox;
class PartyData;

class GivePanel : public PanelBase {
 public:
  // How much a gift raises the relation.
  static constexpr int kGiftValue = 10;

  HeroSelectBox* heroBox = nullptr;
  engine::Button* okBtn = nullptr;
  AssetLister* needs = nullptr;
  std::shared_ptr<PartyData> eData;
  std::vector<SingleReward> list;

  void Refresh(const std::any& data) override;
  void Go();
  void ExecuteGiving();
  // The dialogue's tier by the relation before the gift: 5 from 90, 4 from 75, 3 from 60, 2
  // from 40, else 1.
  static int GiftTier(int before);
  static std::shared_ptr<AChatData> ConstructChat(const std::string& chatFileName, int value, int charactor,
                                                  const std::string& heroId, const std::string& enemyId,
                                                  std::function<void()> OnFinish);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
