/*
 * Shows the tile under the mouse and handles pressable map markers. TestMAP rewrites its text
 * every frame, and its PrintD stamps a staggered field of markers from one template. Each
 * TestMapDot checks every frame for a press on itself, then logs its position and places a copy of
 * its own template there.
 */
#include "editor/testscenes/TestMAP.h"

#include "core/grid/Dot.h"
#include "editor/testscenes/TestSceneInput.h"
#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

std::string TestMAP::MouseText(int x, int y) { return std::to_string(x) + ":" + std::to_string(y) + "\n"; }

void TestMAP::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  go = engine::uijson::ReadString(s, "go", go);
}

void TestMAP::Awake() {
  if (!mousePos) mousePos = gameObject()->FindComponent<engine::Text>("mousePos");
}

void TestMAP::Update() {
  const Dot d = Dot::GetCurrentMouseGameTile();
  if (mousePos) mousePos->text = MouseText(d.X, d.Y);
}

void TestMAP::PrintD() {
  auto tree = engine::Templates::Load(go);
  if (!tree) return;
  for (int i = 1; i < 80; ++i)
    for (int j = 0; j < 39; ++j) {
      // Odd and even rows are shifted by half the spacing of 4: row 1 starts at x = 2, 6, 10 and
      // row 2 at 4, 8, 12.
      const int x = i % 2 == 1 ? 4 * j + 2 : 4 * j + 4;
      engine::GameObject* marker = engine::Templates::Instantiate(tree, nullptr);
      // Depth grows with the row, so row 10 lies at z = 1 and no two rows share a depth.
      marker->SetPosition({static_cast<float>(x), static_cast<float>(i), 0.1f * static_cast<float>(i)});
      const std::string label = "game:(" + std::to_string(j + 1) + ":" + std::to_string(i) + ")\n(" +
                                std::to_string(x) + ":" + std::to_string(i) + ")";
      if (auto* dot = marker->GetComponent<TestMapDot>()) dot->Active(label);
    }
}

void TestMapDot::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  gg = engine::uijson::ReadString(s, "gg", gg);
}

void TestMapDot::Update() {
  if (testinput::PressedOn(gameObject())) OnPressed();
}

void TestMapDot::OnPressed() {
  const engine::Vec3 p = gameObject()->position();
  engine::DevLog::Log("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
  // The copy gets a z 0.1 below the marker's, so the two do not lie at the same depth.
  if (engine::GameObject* mark = engine::Templates::Instantiate(gg, nullptr)) mark->SetPosition({p.x, p.y, p.z - 0.1f});
}
