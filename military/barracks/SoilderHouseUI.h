#pragma once
// The barracks' overlay: while the barracks rests, one small item per slot in use (built, or
// under construction or upgrade) with the troop type's icon and a bar of its soldiers in the
// type's colour; a barracks of one slot shows at most one item. In every other state it shows
// what the common overlay shows, and the finished-work marker for a finished work.
//
// Template settings ({"type": "SoilderHouseUI", ...}): the base overlay's part names and
// "workingBar" (Image), "workingTxt" (Text), "idleGo" (group), "item" (the hidden slot-item
// template, with a SoilderHouseUiDotItem), "itemContainer" (the items' parent).
#include <memory>
#include <vector>

#include "economy/building/Building2dUi.h"

class SoilderHouseDotData;
class HeroData;

// One slot in the overlay. Parts below it: "img" (type icon), "bar" (soldier fill), "hiringGo"
// (recruiting marker), "hireBar" (its fill), "workBar", "countTxt".
class SoilderHouseUiDotItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Image* bar = nullptr;
  engine::GameObject* hiringGo = nullptr;
  engine::Image* hireBar = nullptr;
  engine::Image* workBar = nullptr;
  engine::Text* countTxt = nullptr;

  void Refresh(const SoilderHouseDotData& h);
  // The recruiting marker with that fill.
  void ShowBar(float progress);
  void Awake() override { Bind(); }

 private:
  void Bind();
  bool bound_ = false;
};

// A hero head with a bar, kept for layouts that show the slot's hero.
class SoilderHouseUiHeroItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Image* bar = nullptr;
  engine::GameObject* hiringGo = nullptr;
  engine::Image* hireBar = nullptr;
  engine::Image* workBar = nullptr;
  std::shared_ptr<HeroData> currentHero;

  void Refresh(const std::shared_ptr<HeroData>& h, int maxHp);
  void ShowBar(float progress);
};

class SoilderHouseUI : public Building2dUi {
 public:
  engine::Image* workingBar = nullptr;
  engine::Text* workingTxt = nullptr;
  engine::GameObject* idleGo = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  std::vector<engine::ObjectRef> pool;

  void HideAll() override;
  void Idle() override;
  void FilishWorking() override;
  // The slot items shown now, in slot order.
  std::vector<SoilderHouseUiDotItem*> ShownItems() const;

 protected:
  void BindOwnParts() override;
};
