/*
 * Turns a list of rewards into cells, in list order; each RewardPanelItem then fills its own
 * picture and count.
 */
#include "economy/bag/RewardPanel.h"

#include <vector>

#include "core/services/Util.h"
#include "economy/bag/GoodsBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  const auto* list = std::any_cast<std::vector<SingleReward>>(&data);
  if (!list) return;
  for (const SingleReward& r : *list) {
    engine::GameObject* row = GetItem();
    // Without a cell the whole fill stops, not just this reward.
    if (!row) return;
    row->SetActive(true);
    if (auto* cell = row->GetComponent<RewardPanelItem>()) cell->Init(r);
  }
}

void RewardPanelItem::Awake() { BindParts(); }

void RewardPanelItem::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  BindGoodsCell(gameObject(), img, count, btn);
}

void RewardPanelItem::Init(const SingleReward& r) {
  // Init may come before Awake, so the parts are bound here as well.
  BindParts();
  if (img) img->sprite = Util::GetSingleRewardTexture(r.id, r.specialMono);
  if (count) count->text = Util::GetNumStr(r.count);
}
