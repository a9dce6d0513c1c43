#pragma once
// The goods grid: one cell per stack with a count above 0, in list order; a tap on a cell opens
// the goods detail for the package's totem. Used by the bag and by the warehouse dialog.
//
// Template settings ({"type": "GoodsBox", ...}): the page settings ("itemPrefab" the cell with a
// GoodItem, "itemContainer" its parent). The cell ({"type": "GoodItem"}) finds its parts by their
// field names: img (picture), count (text), btn (button; the cell itself when absent).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"

class GoodsData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// What the grid shows and the totem whose warehouses the detail acts on.
struct GoodsBoxPackage {
  std::vector<std::shared_ptr<GoodsData>> goodsList;
  int TotemMid = -1;
};

// The picture of a stack by its kind: plain goods and books under "Art/goods/", treasures
// under "Art/SkillPic/"; empty (leave the picture as it is) for any other kind.
std::string GoodsPicture(const GoodsData& g);

// The parts a goods cell finds below `root` by their names: img, count and btn (the cell's own
// button when it has no "btn").
void BindGoodsCell(engine::GameObject* root, engine::Image*& img, engine::Text*& count, engine::Button*& btn);

class GoodsBox : public PageBase {
 public:
  // With a GoodsBoxPackage; anything else shows an empty grid.
  void Open(const std::any& data) override;
};

class GoodItem : public ItemUiBase {
 public:
  using Call = std::function<void(const std::shared_ptr<GoodsData>&)>;
  engine::Image* img = nullptr;
  engine::Text* count = nullptr;
  engine::Button* btn = nullptr;
  Call onClick;
  std::shared_ptr<GoodsData> data;

  // Shows the stack; a tap calls `call` with it. `type` is not read.
  void Init(const std::shared_ptr<GoodsData>& g, Call call, int type = 0);
  void OnClick();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
