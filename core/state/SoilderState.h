#pragma once
#include "engine/serial/Saved.h"

// A troop's state; the record writes only Idle and Finished. The unit views use the member
// names as their animation triggers, so the wagons' views share it.
enum class SoilderState : int {
  Idle = 0,
  Moving = 1,
  Uncontrol = 2,
  Finished = 3,
  Attack = 4,
};
KIVA_SAVED_ENUM(SoilderState)

// The member's name ("Idle", "Moving", ...); empty for a value that names no member.
inline const char* SoilderStateName(SoilderState s) {
  switch (s) {
    case SoilderState::Idle: return "Idle";
    case SoilderState::Moving: return "Moving";
    case SoilderState::Uncontrol: return "Uncontrol";
    case SoilderState::Finished: return "Finished";
    case SoilderState::Attack: return "Attack";
  }
  return "";
}
