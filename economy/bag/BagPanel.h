#pragma once
// The bag: the summed capacity bars of the focused totem's warehouses and three tabs: the
// plain goods of those warehouses (summed by goods id), the tribe's treasures, and its books.
// The warehouses are gathered once per dialog; every refresh returns to the goods tab.
//
// Template "PanelPrefabs/BagPanel" ({"type": "BagPanel", ...}); the parts are found by their
// field names: warehouseBox (AllWarehouseInfoBox), goodsTg, skillTg, otherTg (toggles),
// newGoodsRedDot, newSkillRedDot, newOtherRedDot (markers), GoodsLister (GoodsBox page),
// WeaponLister (the treasure list page); plus the panel frame's settings.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/PanelBase.h"

class AllWarehouseInfoBox;
class GoodsBox;
class GoodsData;
class PageBase;
class WareHouseData;
namespace engine {
class Toggle;
}

class BagPanel : public PanelBase {
 public:
  static BagPanel* Instance;
  AllWarehouseInfoBox* warehouseBox = nullptr;
  engine::Toggle* goodsTg = nullptr;
  engine::Toggle* skillTg = nullptr;
  engine::Toggle* otherTg = nullptr;
  engine::GameObject* newGoodsRedDot = nullptr;
  engine::GameObject* newSkillRedDot = nullptr;
  engine::GameObject* newOtherRedDot = nullptr;
  GoodsBox* GoodsLister = nullptr;
  PageBase* WeaponLister = nullptr;

  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;
  // 1 goods, 2 treasures, 3 books; any other value only hides the lists.
  void ShowList(int index);
  void RefreshIfOpen();
  void Close() override;

  // The focused totem's standing warehouses, in the area's order; gathered on first use.
  const std::vector<std::shared_ptr<WareHouseData>>& AllWarehousesData();
  // The stacks of that kind in every warehouse of the bag, summed by goods id.
  std::vector<std::shared_ptr<GoodsData>> FindList(int index);

  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  void HideMarkers();
  std::optional<std::vector<std::shared_ptr<WareHouseData>>> _cacheWarehousesData;
  bool partsBound_ = false;
};
