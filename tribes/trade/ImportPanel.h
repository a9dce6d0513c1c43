#pragma once
// The buy offer (ImportPanel) and the sell offer (OutportPanel) to a tribe: up to five goods,
// the market price and the player's offer, a hero; "是的" records a buy or sell mission line.
// Templates "PanelPrefabs/ImportPanel" and "PanelPrefabs/OutportPanel" (parts: see
// GoodsPicker.h and GoodsActPanel.h).
#include "tribes/trade/GoodsActPanel.h"

class ImportPanel : public TradeOfferPanel {
 protected:
  // The stock side walks the list it is given, which is empty: no stock cell is ever shown,
  // so nothing can be chosen and the confirmation stops at its first tip. Kept on purpose.
  void ShowStock() override { RefreshWarehouse({}); }
  void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) override;
  bool IsExport() const override { return false; }
  std::string LowestTip() const override { return "你想别人倒给你钱吗？"; }
  std::string EventName() const override { return "Import"; }
};

class OutportPanel : public TradeOfferPanel {
 protected:
  void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) override;
  bool IsExport() const override { return true; }
  std::string LowestTip() const override { return "不能再少了~"; }
  std::string EventName() const override { return "Outport"; }
};
