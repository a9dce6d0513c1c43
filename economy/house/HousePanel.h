#pragma once
// The house dialog: the house's name and level, its free, working and maximum population with
// two fill bars, the recruiting switch (one button shown while recruiting is on, the other
// while it is off), filling the house for a rewarded video, upgrade and demolition.
//
// Template "PanelPrefabs/HousePanel" ({"type": "HousePanel", ...}); the parts are found by
// their field names: nameTxt, currentPeopleTxt, maxPeopleTxt, workPeopleTxt, introducitonTxt,
// hireSpeedTxt (texts), currentPeopleImg, workPeopleImg (fill images), head (picture), headBtn,
// fastMoveInBtn, upBtn, destroyBtn (buttons), isOnGo, isOffGo (the recruiting buttons), star,
// starContainer; plus the panel frame's settings.
#include <any>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class HouseData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HousePanel : public PanelBase {
 public:
  std::shared_ptr<HouseData> HouseItemData;
  engine::Image* head = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* currentPeopleTxt = nullptr;
  engine::Text* maxPeopleTxt = nullptr;
  engine::Text* workPeopleTxt = nullptr;
  engine::Text* introducitonTxt = nullptr;
  engine::Button* headBtn = nullptr;
  engine::Button* fastMoveInBtn = nullptr;
  engine::Button* upBtn = nullptr;
  engine::Button* destroyBtn = nullptr;
  engine::Image* currentPeopleImg = nullptr;
  engine::Image* workPeopleImg = nullptr;
  engine::GameObject* star = nullptr;
  engine::GameObject* starContainer = nullptr;
  engine::GameObject* isOnGo = nullptr;
  engine::GameObject* isOffGo = nullptr;
  engine::Text* hireSpeedTxt = nullptr;

  void Init(const std::any& data) override;
  // With the house record (a missing or foreign record is logged and shows nothing new).
  void Refresh(const std::any& data) override;
  // The recruiting switch, each after a confirmation.
  void TurnOn();
  void TurnOff();
  // A rewarded video fills the house and closes the dialog.
  void FastMoveIn();
  void UpGrade();
  void DestroyHouse();

  void Awake() override;

 private:
  void BindParts();
  void Redraw();
  bool partsBound_ = false;
};
