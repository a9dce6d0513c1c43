/*
 * Wires the button to Go, which parses both fields as a tile and passes its world position to the
 * main camera's mover.
 */
#include "editor/testscenes/TestCameMoveTo.h"

#include "core/grid/Dot.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/DevLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "map/camera/CameraMove.h"

void TestCameMoveTo::OnEnable() {
  engine::GameObject* root = gameObject();
  if (!btn) btn = root->FindComponent<engine::Button>("btn");
  if (!x) x = root->FindComponent<engine::InputField>("x");
  if (!y) y = root->FindComponent<engine::InputField>("y");
  if (!btn) return;
  // OnEnable runs at every enabling; without the removal one press would call Go several times.
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener([this] { Go(); });
}

void TestCameMoveTo::Go() {
  int tx = 0, ty = 0;
  // The null checks come first, and both numbers must parse before anything moves.
  if (!x || !y || !editorwidgets::ParseInt(x->text(), tx) || !editorwidgets::ParseInt(y->text(), ty)) {
    engine::DevLog::Error("TestCameMoveTo: x and y must be whole numbers");
    return;
  }
  if (CameraMove* mover = CameraMove::Main()) mover->MoveTo(Dot(tx, ty).WorldPosition());
}
