#pragma once
// The map view of a wagon: bound to its record, it shows the wagon's bar (driver, food, load),
// answers the player's taps with the tiles the wagon can reach and a one-tile order menu, and
// plays what the record has already done: walks and the drive into a warehouse.
//
// Template "transporter": {"type": "Transporter"} on the view's root, beside its
// TransporterHealth, TransporterMovement and HeroAnimator; the components it lacks are added.
#include <functional>
#include <memory>

#include "core/grid/Dot.h"
#include "map/view/MapItem.h"

class HeroAnimator;
class TransporterData;
class TransporterHealth;
class TransporterMovement;

class Transporter : public MapItem {
 public:
  // The bound record as a wagon record (refreshed each time it is read).
  std::shared_ptr<TransporterData> tempData;
  TransporterHealth* Health = nullptr;
  TransporterMovement* Movement = nullptr;
  HeroAnimator* ItemAnimator = nullptr;

  // The bound record as a wagon record; none (developer log) for another record class.
  TransporterData* TransporterItemData();

  // Binds and shows the view: idle, its bar with the load, its movement.
  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  // The player's tap on an own wagon that may still act: the reach, then the order menu of the
  // tapped tile; a wagon that has acted answers with a tip; another tribe's wagon does nothing.
  void OnClick() override;
  // A walk still under way ends first (its arrival runs), then the view leaves the map.
  void Clear() override;
  void NewAppendScripts();
  void RefreshHealthBar(bool actived);
  void OnFinishedClick();
  // The order the menu offers on pos: "放入", "部分放入", "待命", "到达", "移动" or none.
  virtual MapOperations GetOperations(Dot pos);
  // After a hit or hunger: a living wagon re-binds; a dead one leaves the map.
  virtual void RefreshOnDamage();

  void ManualGoTo(Dot pos);
  void ManualGoWarehouse(Dot pos);
  void ManualDelegateTo(Dot targetDot);
  void ManualDelegateToWarehouse(int mid);

  void ShowGoTo(Dot originPos, Dot pos, std::function<void()> onReach);
  void ShowGoWarehouse(Dot pos);

  // The components' names.
  static void Register();
  // The record's calls to its view (TransporterViewHooks).
  static void InstallViewHooks();

 private:
  void OnChooseTile(Dot t);
};
