#pragma once
// Dialogs of earlier diplomacy screens that nothing fills: the borrow and hold dialogs, the
// interaction dialog with its empty act handlers, the enemy camp dialog with its troop bars,
// and the politics dialog. Each has a template "PanelPrefabs/" + its name; the parts are found
// by their field names.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBase.h"

class AssetLister;
class HeroData;
class SmallEnemyData;
namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class BorrowPanel : public PanelBase {};

class HoldPanel : public PanelBase {};

// A row of the hold dialog; its creation and frame hooks are empty.
class HoldPanelItem : public engine::Behaviour {};

class PoliticsPanel : public PanelBase {};

class InteractPanel : public PanelBase {
 public:
  engine::Text* title = nullptr;
  engine::Text* goodNum = nullptr;
  engine::Image* targetGood = nullptr;
  engine::Button* funcBtn = nullptr;
  engine::Image* selectGood = nullptr;
  engine::Slider* slider = nullptr;
  engine::Image* enemyImg = nullptr;
  engine::Text* enemyName = nullptr;
  engine::Text* enemyContent = nullptr;

  // The acts this dialog once offered; none does anything.
  void Import() {}
  void Outport() {}
  void Alliance() {}
  void Giving() {}
  void Competition() {}
  void Garrision() {}
  void Rumor() {}
  void Against() {}
  void Plunder() {}

  void Awake() override;
};

// A troop bar of the enemy camp dialog: the queue's number and a head count that is never
// counted (always 0), its bar empty.
class EnemySoilderBarBox : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  engine::Text* numTxt = nullptr;
  engine::Image* bar = nullptr;

  void Refresh(int index, const std::vector<std::shared_ptr<HeroData>>& hds);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class SmallEnemyPanelSoilderBar : public engine::Behaviour {
 public:
  void Refresh() {}
};

// The enemy camp dialog: keeps the camp record it is given and shows nothing of it.
class EnemyPanel : public PanelBase {
 public:
  engine::Button* atkBtn = nullptr;
  engine::Button* interactBtn = nullptr;
  engine::Button* lookBtn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* introduction = nullptr;
  engine::Text* hp = nullptr;
  engine::Image* img = nullptr;
  engine::Image* hpBar = nullptr;
  AssetLister* asset = nullptr;
  EnemySoilderBarBox* box = nullptr;
  engine::GameObject* boxContainer = nullptr;
  engine::GameObject* nullBox = nullptr;
  std::shared_ptr<SmallEnemyData> data;

  void Refresh(const std::any& data) override;

  void Awake() override;
};
