#pragma once
// The warehouse dialog: the level line and title, the stored goods, the three capacity bars,
// and the upgrade, demolition and transport buttons.
//
// Template "PanelPrefabs/WarehousePanel" ({"type": "WarehousePanel", ...}); the parts are found
// by their field names: currentLvTxt, buildingName, nextLvTxt (texts), upBtn, crashBtn,
// transportBtn (buttons), goodBox (GoodsBox page), CoinBar, FoodBar, MaterialBar
// (WarehouseBar), transportPage (the page where a wagon's goods and hero are chosen), and
// optionally pic (the building's picture); plus the panel frame's settings.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class GoodsBox;
class PageBase;
class WarehouseBar;
class WareHouseData;
namespace engine {
class Text;
}

class WarehousePanel : public PanelBase {
 public:
  // The open warehouse dialog; set by every Refresh, cleared by Close.
  static WarehousePanel* Instance;
  engine::Text* currentLvTxt = nullptr;
  engine::Text* buildingName = nullptr;
  engine::Text* nextLvTxt = nullptr;
  engine::Button* upBtn = nullptr;
  engine::Button* crashBtn = nullptr;
  engine::Button* transportBtn = nullptr;
  GoodsBox* goodBox = nullptr;
  WarehouseBar* CoinBar = nullptr;
  WarehouseBar* FoodBar = nullptr;
  WarehouseBar* MaterialBar = nullptr;
  PageBase* transportPage = nullptr;
  std::shared_ptr<WareHouseData> WarehouseItemData;

  void Init(const std::any& data) override;
  // With the warehouse record (anything else is logged and shows nothing).
  void Refresh(const std::any& data) override;
  void RefreshIfOpen();
  void RefreshBar();
  // Refused with a tip with fewer than two totems, no free wagon or no free hero; otherwise the
  // transport page opens with this warehouse.
  void Transport();
  void UpGrade();
  // Two confirmations, then the demolition starts and the dialog closes.
  void Crash();
  void Close() override;
  bool CanGetUp() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
