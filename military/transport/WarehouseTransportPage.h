#pragma once
// The warehouse dialog's transport page: one slider per stored goods stack, a load within the
// wagon's capacity, and go, which asks for a free hero and makes the loaded wagon on the
// warehouse's tile. The target list offers only "不选择": wagons are sent by hand.
//
// Template: the "transportPage" child of "PanelPrefabs/WarehousePanel" ({"type":
// "WarehouseTransportPage", ...} with the page settings "itemPrefab" (a row with a
// WarehouseTransportGoodItem) and "itemContainer"); its parts are found by their field names:
// targetDrop (drop-down), hideTargetBtn, goBtn (buttons), goBtnTxt, carTxt (texts), carBar
// (a filled image). A row ({"type": "WarehouseTransportGoodItem"}) has slider, img and txt.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"
#include "engine/serial/Saved.h"

class GoodsData;
class HeroData;
class MapItem;
class WareHouseData;
class WarehouseTransportPage;
namespace engine {
class Button;
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace engine

class WarehouseTransportGoodItem : public ItemUiBase {
 public:
  engine::Slider* slider = nullptr;
  engine::Image* img = nullptr;
  engine::Text* txt = nullptr;
  WarehouseTransportPage* page = nullptr;
  std::shared_ptr<GoodsData> goods;

  // The stack's picture, the slider at 0 of its count, and "0/count".
  void Refresh(const std::shared_ptr<GoodsData>& g, WarehouseTransportPage* p);
  // A new amount: cut to what the wagon still takes (the slider follows the cut).
  void OnChange(float v);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

class WarehouseTransportPage : public PageBase {
 public:
  engine::Dropdown* targetDrop = nullptr;
  engine::Button* hideTargetBtn = nullptr;
  engine::Button* goBtn = nullptr;
  engine::Text* goBtnTxt = nullptr;
  engine::Text* carTxt = nullptr;
  engine::Image* carBar = nullptr;
  std::shared_ptr<WareHouseData> WareHouseItemData;
  // Goods id -> chosen amount, in the order the goods were first chosen.
  std::vector<std::pair<std::string, int>> _currentSelectionGoods;
  // Drop-down index -> totem map id; nothing fills it.
  std::map<int, int> targetTotem;
  // Never set.
  MapItem* PreSoilder = nullptr;

  // With the warehouse record (as the dialog hands it over); every opening starts with an
  // empty load.
  void Open(const std::any& data) override;
  void Refresh(const std::shared_ptr<WareHouseData>& wd);
  void LoadGoods(const std::shared_ptr<WareHouseData>& wd);
  void DealDrop();
  // The totems a wagon could be sent to by itself: none.
  std::vector<int> NearFiveTotem(int totemMid);
  void OnChangeTarget(int index);
  // Records `count` of `goodId` when the load stays within the wagon's capacity and answers
  // yes; otherwise records the most that fits, gives it in `maxSelectCount` and answers no.
  bool TrySelection(const std::string& goodId, int count, int& maxSelectCount);
  void RefreshSelection(const std::string& goodId, int count);
  // The chosen load (one entry per chosen good, amounts of 0 included, in the choice's order).
  engine::serial::List<SingleReward> Load() const;
  // No amount above 0: a tip; otherwise the hero choice, and on a pick the wagon starts.
  void OnClickGo();
  // The pick: the warehouse dialog closes at once and the warehouse's map object makes the
  // wagon on its tile with this hero and this load.
  void OnHeroPicked(const std::shared_ptr<HeroData>& hero, engine::serial::List<SingleReward> goods);
  // Empty.
  void PreGoSoilder(Dot /*pos*/, const std::string& /*honlyid*/) {}

  void Awake() override;
  static void Register();

 private:
  void BindParts();
  int Capacity() const;
  // The hero picker for a free hero of any level and type; `onPick` hears the choice.
  void OpenHeroChoice(std::function<void(const std::shared_ptr<HeroData>&)> onPick);
  bool partsBound_ = false;
};
