#pragma once
// Turns presses on the map into taps. A press that lasts under 0.15 s is a tap on the tile
// under the finger: with the tap gate on it reaches the live view of the item there; with the
// gate off it goes to the tile callbacks of whoever asked the player to choose a tile.
#include <functional>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class InputHandler : public engine::Behaviour {
 public:
  // A press of this length or longer is no tap (a long press or a drag).
  static constexpr float kTapSeconds = 0.15f;

  // The tile callbacks (tile-selection mode), created empty on first use.
  static std::vector<std::function<void(Dot)>>& EventList();
  // Seconds the current press has lasted.
  float touchTime = 0;

  // Taps go to `Call` alone; the tap gate goes off.
  static void EnterClickEvent(std::function<void(Dot)> Call);
  // No callbacks; the tap gate goes on.
  static void CloseClickEvent();
  static void ExecuteEvents(Dot pos);
  // The tile under a screen point, through the main camera (the origin without one).
  static Dot TileAtScreen(engine::Vec2 screen);

  void Update() override;
  void LateUpdate() override;

 private:
  void Release(engine::Vec2 screen);
  bool pressing_ = false;
  int finger_ = -1;
  // The tap gate as it stood before this frame's input reached the UI: a button that opens a
  // dialog on the same release must not turn the tap into a dialog tap.
  bool gateBeforeUi_ = true;
  // How many tile selections had begun before this frame's input reached the UI: a tap over
  // the UI ends the selection that was on, not one its own button has just begun (the order
  // menu's "攻击" begins the target choice).
  int selectionsBeforeUi_ = selectionsBegun_;
  static inline int selectionsBegun_ = 0;
};
