#pragma once
// The first map editor's developer scenes on the headless host: the scenario editor's world
// (its own raw folder, the shipped tables and templates), the scenes "area" and "layers", and
// the mouse over tiles near the middle of the screen. The camera is left where the scene's own
// camera puts it, so a tile's screen point is read through the camera and never set.
#include <fstream>
#include <sstream>

#include "../EditorFixture.h"
#include "editor/area/AreaScenes.h"
#include "editor/area/EditorCamera.h"
#include "editor/area/MapEditor.h"
#include "core/state/GameManager.h"
#include "engine/ui/Text.h"

namespace areatest {

class AreaTest : public editortest::EditorTest {
 public:
  void SetUp() override {
    EditorTest::SetUp();
    areascene::RegisterAreaComponents();
    GameManager::alllowCameraMove = true;
    GameManager::AlllowBuildingClick(true);
  }

  // Opens the scene "area" or "layers" on area `area`.
  engine::GameObject* OpenArea(int area) { return OpenScene(true, area); }
  engine::GameObject* OpenLayers(int area) { return OpenScene(false, area); }

  engine::Vec2 At(int x, int y) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(Dot(x, y).WorldPosition());
    return {s.x, s.y};
  }
  // Button 0 left, 1 right, 2 middle.
  void MouseDown(int button, int x, int y) {
    const engine::Vec2 p = At(x, y);
    engine::Input::MouseMove(p);
    button == 0 ? engine::Input::PointerDown(0, p) : engine::Input::MouseButtonDown(button, p);
    Frames(1);
  }
  void MouseOver(int x, int y) {
    const engine::Vec2 p = At(x, y);
    engine::Input::MouseMove(p);
    engine::Input::PointerMove(0, p);
    Frames(1);
  }
  void MouseUp(int button, int x, int y) {
    const engine::Vec2 p = At(x, y);
    button == 0 ? engine::Input::PointerUp(0, p) : engine::Input::MouseButtonUp(button, p);
    Frames(1);
  }
  void Click(int button, int x, int y) {
    MouseDown(button, x, y);
    MouseUp(button, x, y);
  }
  // A key pressed and let go over tile (x, y).
  void Key(const char* k, int x = 20, int y = 20) {
    engine::Input::MouseMove(At(x, y));
    KeyDown(k);
    KeyUp(k);
  }

  // Tips now on screen that read `text`.
  static int Tips(const std::string& text) {
    int n = 0;
    for (engine::GameObject* r : engine::World::Roots()) {
      if (r->destroyed() || r->name != "pop") continue;
      engine::GameObject* t = r->Find("txt");
      auto* label = t ? t->GetComponent<engine::Text>() : nullptr;
      if (label && label->text == text) ++n;
    }
    return n;
  }

  std::filesystem::path Raw(const std::string& name) const { return root / "raw" / name; }
  void WriteRaw(const std::string& name, const std::string& text) const {
    std::ofstream(Raw(name), std::ios::binary) << text;
  }
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(Raw(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool RawExists(const std::string& name) const { return std::filesystem::exists(Raw(name)); }
  bool ErrorHas(const std::string& text) const {
    for (const std::string& l : errors)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  engine::GameObject* OpenScene(bool areaScene, int area) {
    engine::World::RegisterScene("dev:test", [this, areaScene, area] {
      sceneRoot = areaScene ? areascene::BuildAreaScene(area) : areascene::BuildLayersScene(area);
    });
    engine::World::LoadScene("dev:test");
    Frames(3);
    return sceneRoot;
  }
  engine::GameObject* sceneRoot = nullptr;
};

}  // namespace areatest
