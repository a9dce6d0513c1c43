#pragma once
// The warehouse editor: the goods of one warehouse, the goods of the table it may still take,
// and the count of the chosen stack.
#include <memory>
#include <string>

#include "engine/Object.h"

class GameEditorContainer;
class GameEditorInput;
class GoodsData;
class WareHouseData;
namespace engine {
class Button;
}

class GameEditorWarehousePanel : public engine::Behaviour {
 public:
  GameEditorContainer* ConfigContaner = nullptr;
  GameEditorContainer* NowContaner = nullptr;
  engine::Button* DeleteBtn = nullptr;
  engine::Button* CloseBtn = nullptr;
  GameEditorInput* CountIpf = nullptr;
  std::shared_ptr<GoodsData> CurrentGoods;
  std::shared_ptr<WareHouseData> warehouseDat;

  void Bind();
  void Open(std::shared_ptr<WareHouseData> d);
  void RefreshNow();
  void RefreshAll();
  void ShowDetail();
  bool ContainGoods(const std::string& gid) const;
};
