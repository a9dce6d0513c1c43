#pragma once
// The goods pickers' common frame: a stock side, the chosen goods with their counts, and the
// count slider that puts a goods into the chosen list. The buy, sell and gift dialogs and the
// act-kind picker derive from it. Every choice refreshes the whole dialog.
//
// A picker's template ({"type": "ImportPanel", ...}, plus the panel frame's settings) names its
// parts by their field names: onClickPanel (the count slider view, carrying a
// GoodsSelectPanelDetail), selectItem and selectItemContainer (the chosen goods' cell template
// and its parent), warehouseItem and warehouseItemContainer (the stock cell template and its
// parent), selectNullGo (shown exactly when nothing is chosen). Both cell templates carry a GoodsSelectPanelItem ({"type": "GoodsSelectPanelItem"}: parts img,
// count, btn). The slider view ({"type": "GoodsSelectPanelDetail"}) has the parts img, nameTxt,
// numTxt, sliderMaxTxt, sliderSelectTxt, slider, btn (confirm) and exit.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBase.h"

class GoodsData;
class GoodsSelectPanel;
namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// One goods cell, on the stock side or among the chosen goods.
class GoodsSelectPanelItem : public engine::Behaviour {
 public:
  GoodsSelectPanel* rootPanel = nullptr;  // never set: the cells call back through their action
  engine::Image* img = nullptr;
  engine::Text* count = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<GoodsData> data;

  // Shows the goods and its count; a press runs `onClick` (nothing without one).
  void Refrsh(const std::shared_ptr<GoodsData>& g, std::function<void()> onClick);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

// The count slider: from 0 to the goods' count; its confirmation hands goods and count over.
class GoodsSelectPanelDetail : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::shared_ptr<GoodsData>&, int)>;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* numTxt = nullptr;
  engine::Text* sliderMaxTxt = nullptr;
  engine::Text* sliderSelectTxt = nullptr;
  engine::Slider* slider = nullptr;
  engine::Button* btn = nullptr;
  engine::Button* exit = nullptr;
  std::shared_ptr<GoodsData> data;
  Callback callback;

  void Refresh(const std::shared_ptr<GoodsData>& g, Callback ac);
  void OnSlider(float f);
  // A count of 0 is refused with a tip and the slider stays open.
  void Sure();
  void Close();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class GoodsPickerBase : public PanelBase {
 public:
  engine::GameObject* onClickPanel = nullptr;
  engine::ObjectRef selectItem;
  engine::ObjectRef selectItemContainer;
  engine::ObjectRef warehouseItem;
  engine::ObjectRef warehouseItemContainer;
  std::vector<engine::ObjectRef> selectPool;
  std::vector<engine::ObjectRef> warehousePool;
  engine::GameObject* selectNullGo = nullptr;
  std::vector<std::shared_ptr<GoodsData>> selectGoodsData;

  // Takes the argument, hides the slider and every cell, shows the stock and the chosen goods,
  // then the dialog's own parts.
  void Refresh(const std::any& data) override;
  void DealPool();
  // A stock cell for each goods with a count above 0; a press opens the slider on it.
  void RefreshWarehouse(const std::vector<std::shared_ptr<GoodsData>>& stock);
  void RefrshSelected();
  engine::GameObject* GetWarehouseItemInstance();
  engine::GameObject* GetselectItemInstance();
  void ShowDetail(const std::shared_ptr<GoodsData>& d, bool isWarehouse);
  // Chooses `count` of the goods: an entry of the same goods takes the new count, another
  // goods is appended (refused past MaxChoices); then the dialog refreshes with its own argument.
  void PutIn(const std::shared_ptr<GoodsData>& g, int count);
  virtual void Sure() = 0;

  void Awake() override;

 protected:
  // Reads the dialog's argument (a tribe, or an act kind).
  virtual void TakeArgument(const std::any& data) = 0;
  // The argument the dialog refreshes itself with.
  virtual std::any OwnArgument() const = 0;
  // The stock side: no picker is given a stock list, so it shows no cell.
  virtual void ShowStock() {}
  // The most different goods a choice may hold; 0: no limit.
  virtual int MaxChoices() const { return 0; }
  // The dialog's own parts after the goods (hero box, buttons, prices).
  virtual void RefreshRest() {}
  void BindParts();

 private:
  engine::GameObject* NextCell(std::vector<engine::ObjectRef>& pool, const engine::ObjectRef& templ,
                               const engine::ObjectRef& parent);
  bool partsBound_ = false;
};
