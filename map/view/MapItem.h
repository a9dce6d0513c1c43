#pragma once
// The base of every map view: a pooled object bound to one record of the game state by
// OnSpwan and registered in MapManager::ItemByMid under the record's map id. The record is the
// truth; the view only shows it and is rebuilt from it at every binding.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/grid/Dot.h"
#include "core/services/ObjectPoolBase.h"

class MapItemData;

// Named tile operations, in the order they were added (the operations menu lists them so).
using MapOperations = std::vector<std::pair<std::string, std::function<void(Dot)>>>;

class MapItem : public ObjectPoolBase {
 public:
  Dot mapPosition;
  int mapMid = 0;
  // The bound record (owned by the game state).
  std::shared_ptr<MapItemData> data;
  // The named tile operations of this view; emptied at every binding.
  MapOperations Operations;
  // Bound at least once; a view that never was (a building-mode preview) takes no taps.
  bool isSet = false;

  // Empties the registry entry when it still holds this view, then hides the object.
  void Clear() override;
  // What a tap on the view does; each kind of view decides.
  virtual void OnClick() = 0;
  // Binds the view to the record: name, tile, position with depth; activates it.
  virtual void OnSpwan(std::shared_ptr<MapItemData> d);

  void TryClick();
  // Shows the action menu of `Operations` at tile t (titled "操作", no cancel action); a press
  // hides the menu and then runs its operation with the tile.
  void ShowOperations(Dot t);
  // A notice from the hero reporter with the button "好的".
  void TipPop(const std::string& str, const std::string& title);
  // The developer log.
  void Error(const std::string& str);

  void OnDestroy() override;
};
