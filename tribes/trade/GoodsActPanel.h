#pragma once
// The goods pickers that send goods to a tribe: a tribe, an appointed hero and a confirmation
// that records a mission line and plays the act's dialogue (buy, sell and the free gift). The
// buy and sell dialogs add an offer against the market price.
//
// Parts besides the picker's, by their field names: heroBox (a HeroSelectBox), okBtn; the trade
// dialogs also normalPriceTxt, myPriceTxt, addBtn, reduceBtn.
#include <any>
#include <memory>
#include <string>

#include "tribes/trade/GoodsPicker.h"

class HeroSelectBox;
class PartyData;
class TradeData;

class GoodsActPanel : public GoodsPickerBase {
 public:
  HeroSelectBox* heroBox = nullptr;
  engine::Button* okBtn = nullptr;
  std::shared_ptr<PartyData> eData;

  // Nothing chosen, then no hero, stop at their tips; otherwise the confirmation.
  void Sure() override;

  void Awake() override;

 protected:
  void TakeArgument(const std::any& data) override;
  std::any OwnArgument() const override { return eData; }
  void RefreshRest() override;
  // The confirmation's text.
  virtual std::string ConfirmText() const = 0;
  // Records the act's mission line from the player's tribe to the tribe.
  virtual void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId) = 0;
  // What the end of the act's dialogue adds before the dialog closes.
  virtual void AfterDialogue() {}
  void BindActParts();

 private:
  bool actPartsBound_ = false;
};

// The buy and sell offers: at most five goods, priced at the market with the player's change.
class TradeOfferPanel : public GoodsActPanel {
 public:
  static constexpr int kMostGoods = 5;
  engine::Text* normalPriceTxt = nullptr;
  engine::Text* myPriceTxt = nullptr;
  // The offer's change against the market price, in percent points.
  int myAdd = 0;
  // The market price of the chosen goods.
  int normalPrice = 0;
  engine::Button* addBtn = nullptr;
  engine::Button* reduceBtn = nullptr;

  void RefreshPrice();
  // Ten points up, without limit.
  void AddPrice();
  // Ten points down, to an offer of 0 % at the lowest; below that the dialog's tip.
  void ReducePrice();
  // The offer: the chosen goods (copies) at the offered price.
  std::shared_ptr<TradeData> GetTradeData() const;
  // The offered price: (myAdd + 100) % of the market price, cut toward zero.
  int Offer() const;

  void Awake() override;

 protected:
  int MaxChoices() const override { return kMostGoods; }
  void RefreshRest() override;
  std::string ConfirmText() const override { return "确定要执行这次交易吗?"; }
  void AfterDialogue() override;
  virtual bool IsExport() const = 0;
  // The tip when the offer cannot go lower.
  virtual std::string LowestTip() const = 0;
  // The sub-id of the player event the act counts ("Import", "Outport").
  virtual std::string EventName() const = 0;

 private:
  bool priceBound_ = false;
  void BindPriceParts();
};
