#pragma once
// The page of a barracks with one slot: empty (choose a troop type, or demolish the whole
// barracks), under upgrade (progress, stop, speed up by a video) or built (level, soldiers,
// upgrade, demolish the slot, disband, recruit and send out), with the upkeep or recruiting
// cost and the upgrade cost.
//
// Template: a child of the barracks dialog with {"type": "SoilderHousePanelSingleDotPage"} and
// the children named as the fields below; "maintainAsseter" and "upBuildAsseter" carry
// AssetListers; "colorGraphs" lists the names of the graphics tinted in the type's colour.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class SoilderHouseDotData;
class AssetLister;
namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

class SoilderHousePanelSingleDotPage : public engine::Behaviour {
 public:
  SoilderHouseDotData* CurrentDotData = nullptr;
  engine::GameObject* nullGo = nullptr;
  engine::GameObject* buildGo = nullptr;
  engine::GameObject* idleGo = nullptr;
  engine::Button* selectTypeBtn = nullptr;
  engine::Button* destroyBuildingBtn = nullptr;
  engine::Image* doingProgress = nullptr;
  engine::Button* addTimeBtn = nullptr;
  engine::Button* stopDoingBtn = nullptr;
  engine::Image* doingHeroImg = nullptr;
  engine::Text* doingText = nullptr;
  engine::Text* doingDetailTxt = nullptr;
  engine::Button* upBtn = nullptr;
  engine::Button* crashBtn = nullptr;
  engine::Button* dropBtn = nullptr;
  engine::Button* hireBtn = nullptr;
  engine::Button* StopHireBtn = nullptr;
  engine::Button* goBtn = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* soilderCountTxt = nullptr;
  engine::Text* typeIntroTxt = nullptr;
  engine::Image* hpBar = nullptr;
  engine::GameObject* fullGo = nullptr;
  AssetLister* maintainAsseter = nullptr;
  AssetLister* upBuildAsseter = nullptr;
  engine::Text* matainTxt = nullptr;
  std::vector<engine::Graphic*> colorGraphs;

  void Refresh(SoilderHouseDotData* d);
  void OnNullState();
  void OnDoingState();
  void OnDetailState();
  void HideAll();
  void ChangeColor();
  void UpDot();
  void CrashDot();
  void Drop();
  void Hire();
  void StopHire() { Hire(); }
  void Go();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  void Bind();
  // Redraws the dialog and this slot.
  void Redraw();
  // `f` only while the page (and so its dialog) is still there.
  std::function<void()> Live(std::function<void()> f);
  std::vector<std::string> colorNames_;
  bool bound_ = false;
};
