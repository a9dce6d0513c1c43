/*
 * Shows how tiles and world positions map onto each other. Awake lays out the labelled tile
 * markers and the lines once; after that Update turns each left press into a world point for
 * PressAt. PressAt moves one reused marker to the pressed tile and the four corner objects to the
 * surrounding cell.
 */
#include "editor/testscenes/TestDotTranslate.h"

#include "core/grid/Dot.h"
#include "core/services/IntMath.h"
#include "editor/testscenes/TestSceneInput.h"
#include "editor/testscenes/TestText.h"
#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

void TestDotUi::Awake() {
  if (!txt) txt = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void TestDotUi::Show(const std::string& text) {
  // Finds the text itself, so a label can be set whether or not the engine has already run Awake.
  Awake();
  if (txt) txt->text = text;
}

std::string TestDotTranslate::Label(int x, int y) {
  const Dot d(x, y);
  return "Dot:" + d.ToString() + "\nV3:" + testtext::VectorText(Dot::GetWorldPosByDot(d, false));
}

engine::Vec2 TestDotTranslate::CellCorner(float x, float y) {
  // Halving, truncating and doubling snaps x to an even number: the point (5.7, 3.9) gives 2.85,
  // then 2, then 4, and so the corner (4, 3).
  return {static_cast<float>(2 * intmath::TruncToInt(0.5f * x)), static_cast<float>(intmath::TruncToInt(y))};
}

void TestDotTranslate::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  using engine::uijson::ReadString;
  go = ReadString(s, "go", go);
  mouoseDot = ReadString(s, "mouoseDot", mouoseDot);
  hori = ReadString(s, "hori", hori);
  vert = ReadString(s, "vert", vert);
}

void TestDotTranslate::Awake() {
  engine::GameObject* root = gameObject();
  Origin = root->Find("Origin");
  Up = root->Find("Up");
  Right = root->Find("Right");
  RightUp = root->Find("RightUp");
  // Loaded once and instantiated for all 41 x 41 = 1681 tiles. If it is missing no markers are
  // placed, but the lines below are still laid.
  auto tree = engine::Templates::Load(go);
  for (int x = -20; x <= 20; ++x)
    for (int y = -20; y <= 20; ++y) {
      if (!tree) break;
      engine::GameObject* marker = engine::Templates::Instantiate(tree, root);
      const Dot d(x, y);
      marker->SetPosition(Dot::GetWorldPosByDot(d, false));
      marker->name = d.ToString();
      if (auto* ui = marker->GetComponent<TestDotUi>()) ui->Show(Label(x, y));
    }
  if (auto line = engine::Templates::Load(hori))
    for (int i = -20; i <= 20; ++i) engine::Templates::Instantiate(line, root)->SetPosition({0, static_cast<float>(i), -15});
  // The step of 2 matches the cell width, giving 21 vertical lines against 41 horizontal ones.
  if (auto line = engine::Templates::Load(vert))
    for (int j = -20; j <= 20; j += 2) engine::Templates::Instantiate(line, root)->SetPosition({static_cast<float>(j), 0, -15});
}

void TestDotTranslate::Update() {
  if (!testinput::LeftPressed()) return;
  const engine::Vec2 w = testinput::PointerWorld();
  PressAt(w.x, w.y);
}

void TestDotTranslate::PressAt(float x, float y) {
  const Dot d = Dot::GetGamePosByWorldPos(x, y);
  engine::DevLog::Log(d.ToString() + "是");
  // The marker is created on the first press and only moved afterwards, so presses do not pile up
  // copies.
  if (!CurrentMouseDot) {
    CurrentMouseDot = engine::Templates::Instantiate(mouoseDot, gameObject());
    if (CurrentMouseDot) CurrentMouseDot->name = "CurrentMouseDot";
  }
  if (CurrentMouseDot) {
    engine::Vec3 p = Dot::GetWorldPosByDot(d, false);
    // Replaces the depth that came with the tile's position; the corners below use -11 and the
    // lines -15.
    p.z = -12;
    CurrentMouseDot->SetPosition(p);
  }
  const engine::Vec2 c = CellCorner(x, y);
  // For the press at (5.7, 3.9) these are (4, 3), (4, 4), (6, 3) and (6, 4).
  const std::pair<engine::GameObject*, engine::Vec2> corners[] = {
      {Origin, {c.x, c.y}}, {Up, {c.x, c.y + 1}}, {Right, {c.x + 2, c.y}}, {RightUp, {c.x + 2, c.y + 1}}};
  for (const auto& [o, at] : corners)
    if (o) o->SetPosition({at.x, at.y, -11});
}
