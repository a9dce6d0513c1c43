#pragma once
// The free-choice gift to a tribe: any number of goods and a hero; "是的" records a gift
// mission line. Template "PanelPrefabs/GivePanel1" (parts: see GoodsPicker.h and
// GoodsActPanel.h).
#include <vector>

#include "core/goods/SingleReward.h"
#include "tribes/trade/GoodsActPanel.h"

class GivePanel1 : public GoodsActPanel {
 public:
  // One amount per chosen goods: its id and count.
  std::vector<SingleReward> GetSelectData() const;

 protected:
  std::string ConfirmText() const override { return "确定要执行这次赠送?"; }
  void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) override;
};
