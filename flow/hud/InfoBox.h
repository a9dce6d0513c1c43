#pragma once
// The HUD's resource box for the focused totem: where the camera is, the tribe's heroes, the
// people of the totem's houses (at work / living there / room, with three fill bars), the
// soldiers of its barracks and the three capacity bars of its warehouses. Outside every area
// it reads "位置:野区", "--/--/--", "士兵:--" with empty bars. The toggle slides the box away
// and back.
//
// Template settings ({"type": "InfoBox", ...}): names of the parts, each defaulting to the
// field's name: "people", "soilder", "hero", "localTotemTxt" (texts), "CoinBar", "FoodBar",
// "MaterialBar" (WarehouseBar), "workPeopleBar", "peopleBar", "nullPeopleBar" (fill images),
// "anim" (the object carrying the slide TweenAnimation), "tgl" (Toggle).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class WarehouseBar;
namespace engine {
class Image;
class Text;
class Toggle;
class TweenAnimation;
}  // namespace engine

class InfoBox : public engine::Behaviour {
 public:
  engine::Text* people = nullptr;
  engine::Text* soilder = nullptr;
  engine::Text* hero = nullptr;
  engine::Text* localTotemTxt = nullptr;
  WarehouseBar* CoinBar = nullptr;
  WarehouseBar* FoodBar = nullptr;
  WarehouseBar* MaterialBar = nullptr;
  engine::Image* workPeopleBar = nullptr;
  engine::Image* peopleBar = nullptr;
  engine::Image* nullPeopleBar = nullptr;
  engine::TweenAnimation* anim = nullptr;
  engine::Toggle* tgl = nullptr;

  void Refresh();
  void LoadWarehouseBar();
  // True slides the box away (the animation restarts), false brings it back (rewound).
  void HideBtn(bool isOpen);
  // The toggle's listeners become HideBtn (the HUD's start).
  void BindToggle();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  void RefreshPeople(int focus);
  void RefreshSoldiers(int focus);
  static constexpr int kParts = 12;
  std::string names_[kParts] = {"people",        "soilder",   "hero",          "localTotemTxt", "CoinBar", "FoodBar",
                                "MaterialBar",   "workPeopleBar", "peopleBar", "nullPeopleBar", "anim",    "tgl"};
  bool bound_ = false;
};
