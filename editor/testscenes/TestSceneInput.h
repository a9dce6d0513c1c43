#pragma once
// What the developer test scenes read of the mouse: a press on an object's own collider and
// the world point under the pointer.
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace testinput {

// The left button went down this frame over a collider of `obj` (or of one of its children).
bool PressedOn(const engine::GameObject* obj);
// The left button went down this frame.
bool LeftPressed();
// The world point under the pointer through the main camera (origin without one).
engine::Vec2 PointerWorld();

}  // namespace testinput
