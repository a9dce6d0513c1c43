#pragma once
// The reward pop-up: one cell per reward just received, in order, with its picture and count.
//
// Template "PanelPrefabs/RewardPanel" ({"type": "RewardPanel", ...}): the panel frame's
// settings, "itemPrefab" the cell (carrying a RewardPanelItem) and "itemContainer" its parent.
// The cell ({"type": "RewardPanelItem"}) finds img (picture), count (text) and btn (no action).
#include <any>

#include "core/goods/SingleReward.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RewardPanel : public PanelBase {
 public:
  // With a list of SingleReward.
  void Refresh(const std::any& data) override;
};

class RewardPanelItem : public ItemUiBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* count = nullptr;
  engine::Button* btn = nullptr;

  // The picture by the reward's kind and the count written short ("万" from 10000 on).
  void Init(const SingleReward& r);
  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
