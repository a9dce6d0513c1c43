#pragma once
// The inspector: the building the building brush selects, with the fields its record class
// has (level and map id, a house's people, a barracks' slots, a warehouse's goods, a totem's
// tribe and name). Every change is written into the record at once.
#include <memory>
#include <string>

#include "engine/Object.h"

class MapItemData;
class SoilderHouseDotData;
class GameEditorInput;
class GameEditorButton;
namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine

// One barracks slot: its hero's picture, its troop type, soldiers and level.
class GameEditorSoilderDot : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Dropdown* drop = nullptr;
  GameEditorInput* ipf = nullptr;
  GameEditorInput* LvIpf = nullptr;

  void Bind();
  void Refresh(std::shared_ptr<SoilderHouseDotData> slot);
};

class GameEditorBuildingMsgPage : public engine::Behaviour {
 public:
  engine::Text* BuildingName = nullptr;
  GameEditorInput* Lv = nullptr;
  GameEditorInput* People = nullptr;
  GameEditorInput* Mid = nullptr;
  GameEditorInput* totemName1 = nullptr;
  GameEditorSoilderDot* Dot1 = nullptr;
  GameEditorSoilderDot* Dot2 = nullptr;
  GameEditorSoilderDot* Dot3 = nullptr;
  GameEditorButton* partyBtn = nullptr;
  GameEditorButton* warehouseBtn = nullptr;
  std::shared_ptr<MapItemData> Data;

  std::shared_ptr<MapItemData> SelectData() const { return Data; }
  void Awake() override { Bind(); }
  void Bind();
  void Refresh(std::shared_ptr<MapItemData> d);
  void HideAll();
  void ShowLvAndMid();
  void ShowHouse();
  void ShowSoilder();
  void ShowWarehouse();
  void ShowTotem();
  // The tribe table's name of the tribe; "???" and the id without a row.
  static std::string GetTotemName(const std::string& pid);
};
