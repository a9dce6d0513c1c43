#pragma once
// A tribe's trade offer to the player, opened with its mission line: the offered goods, the
// tribe and its price. Accepting and refusing both only mark the line done and close; no
// goods or price change hands. A goods cell opens the goods detail outside every totem
// (TotemMid -1): the offer's goods lie in no warehouse of the player.
//
// Template "PanelPrefabs/GoodListPanel" ({"type": "GoodListPanel", ...}): the panel frame's
// settings with "itemPrefab" (a cell carrying a GoodItem) and "itemContainer"; parts by their
// field names: acceptBtn, refruseBtn, img, nameTxt, contentTxt, marketPriceTxt, givePriceTxt.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class EnemyEventLineData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class GoodListPanel : public PanelBase {
 public:
  engine::Button* acceptBtn = nullptr;
  engine::Button* refruseBtn = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* contentTxt = nullptr;
  engine::Text* marketPriceTxt = nullptr;
  engine::Text* givePriceTxt = nullptr;
  std::shared_ptr<EnemyEventLineData> d;

  void Refresh(const std::any& data) override;
  // Adds a cell per offered goods (cells of an earlier refresh stay) and fills the texts.
  void LoadDetail();
  void Ok();
  void No();

  void Awake() override;

 private:
  void BindParts();
  void MarkDoneAndClose();
  bool partsBound_ = false;
};
