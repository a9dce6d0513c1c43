#pragma once
// A troop's bar over its view: the soldier count and fill, the hero's portrait and level, the
// rounds of food left and one icon per buff and debuff. Its colours tell an own troop that may
// still act, an own troop that has acted and another tribe's troop.
//
// Template settings (besides those of HealthBar):
//   {"type": "SoilderItemUI", "img": "head", "lvTxt": "lv", "lastRoundTxt": "round",
//    "buffItem": "buff", "buffContainer": "buffs", "outlineHead": "headFrame", "outlineBar": "barFrame",
//    "normalColor": "#..", "activedColor": "#..", "enemyColor": "#.."}
// The buff icon template is an Image kept hidden; icons are made beside it under the container.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "map/view/MapItemHealth.h"

class BuffData;

class SoilderItemUI : public HealthBar {
 public:
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color activedColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color enemyColor{0.8f, 0.2f, 0.2f, 1};
  engine::Image* img = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* lastRoundTxt = nullptr;
  engine::GameObject* buffItem = nullptr;
  engine::GameObject* buffContainer = nullptr;
  engine::Image* outlineHead = nullptr;
  engine::Image* outlineBar = nullptr;
  // The icon objects made so far, shown or kept hidden for reuse.
  std::vector<engine::GameObject*> buffGos;

  // The number and fill, the rounds of food, the hero's level and portrait, then the buffs
  // followed by the debuffs in list order.
  void RefreshHealthBar(const std::shared_ptr<HealthData>& d) override;

  void SetIdleColor();
  // Acted this round: the rounds-left outline keeps its colour.
  void SetGrey();
  void SetEnemy();
  // Hides every icon; the objects stay for the next refresh.
  void ClearBuff();
  // Shows the next hidden icon (or a new one) with the buff's picture.
  void AddBuff(const BuffData& b);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void BindTroopParts();

 private:
  std::string imgName_ = "img", lvName_ = "lvTxt", roundName_ = "lastRoundTxt", buffItemName_ = "buffItem",
              buffContainerName_ = "buffContainer", outlineHeadName_ = "outlineHead", outlineBarName_ = "outlineBar";
  bool troopBound_ = false;
  void Paint(engine::Color c, bool roundOutline);
};
