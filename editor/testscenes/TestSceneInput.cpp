/*
 * Turns the mouse into a world point through the main camera and asks the 2D physics which
 * colliders lie there. Without a main camera no object counts as pressed.
 */
#include "editor/testscenes/TestSceneInput.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"

namespace testinput {

bool LeftPressed() { return engine::Input::GetMouseButtonDown(0); }

bool PressedOn(const engine::GameObject* obj) {
  if (!obj || !LeftPressed()) return false;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  // Each hit is tried, so a collider overlapping `obj` does not hide the press.
  for (const auto& hit : engine::Physics2D::RaycastAll(PointerWorld()))
    for (const engine::GameObject* o = hit.gameObject(); o; o = o->parent())
      if (o == obj) return true;
  return false;
}

engine::Vec2 PointerWorld() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  const engine::Vec2 m = engine::Input::mousePosition();
  const engine::Vec3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
  return {w.x, w.y};
}

}  // namespace testinput
