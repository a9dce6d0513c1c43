#pragma once
// The market dialog: the market's name and level; while open its earnings so far against the
// cap with the hero at work, the stop button and the collect-now video; while closed the open
// button, upgrade and demolition. Opening and stopping are each allowed once a round.
//
// Template "PanelPrefabs/MarketPanel" ({"type": "MarketPanel", ...}); the parts are found by
// their field names: nameTxt, introducitonTxt, curentGetTxt, maxGetTxt (texts), head (the hero
// picture; its parent is the hero block), currentGetBar (fill image), InvestBtn, upBtn,
// destroyBtn (buttons), isWorkGo (shown while open: stops), noWorkGo (shown while closed:
// opens), progressGo (the earnings block); plus the panel frame's settings.
#include <any>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class MarketData;
class BuidlingMarket;
namespace engine {
class Image;
class Text;
}  // namespace engine

class MarketPanel : public PanelBase {
 public:
  std::shared_ptr<MarketData> d;
  engine::Image* head = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* introducitonTxt = nullptr;
  engine::Button* InvestBtn = nullptr;
  engine::Button* upBtn = nullptr;
  engine::Button* destroyBtn = nullptr;
  engine::GameObject* isWorkGo = nullptr;
  engine::GameObject* noWorkGo = nullptr;
  engine::GameObject* progressGo = nullptr;
  engine::Image* currentGetBar = nullptr;
  engine::Text* curentGetTxt = nullptr;
  engine::Text* maxGetTxt = nullptr;

  void Init(const std::any& data) override;
  // With the market record (a missing or foreign record is logged and shows nothing new).
  void Refresh(const std::any& data) override;
  // The market's map object, or null while it has none.
  BuidlingMarket* Item() const;

  // Stops the open market after a confirmation.
  void StopWork();
  // Opens the closed market, with a hero when the player has a free one to choose.
  void SetHeroWork();
  void StartWork();
  // The collect-now video: a full cap of coin, then the dialog closes.
  void Invest();
  void UpGrade();
  void DestroyHouse();

  void Awake() override;

 private:
  void BindParts();
  void Redraw();
  void OpenWith(const std::string& heroOnlyId);
  bool partsBound_ = false;
};
