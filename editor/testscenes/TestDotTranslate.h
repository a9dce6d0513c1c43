#pragma once
// The tile grid test: every tile from (-20, -20) to (20, 20) marked with its tile and world
// position, the world's unit lines, and on a left press the tile under the pointer and the
// 2 x 1 world cell it falls in.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class TestDotUi : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  void Awake() override;
  void Show(const std::string& text);
};

class TestDotTranslate : public engine::Behaviour {
 public:
  // Templates.
  std::string go = "ForEditor/Tests/dotItem";
  std::string mouoseDot = "ForEditor/Tests/mouseDot";
  std::string hori = "ForEditor/Tests/horiLine";
  std::string vert = "ForEditor/Tests/vertLine";
  // Scene objects.
  engine::GameObject* CurrentMouseDot = nullptr;
  engine::GameObject* Origin = nullptr;
  engine::GameObject* Up = nullptr;
  engine::GameObject* Right = nullptr;
  engine::GameObject* RightUp = nullptr;

  // The label of a tile's marker.
  static std::string Label(int x, int y);
  // The cell corner (c, d) of a world point: c = 2 * (int)(0.5 x), d = (int)y.
  static engine::Vec2 CellCorner(float x, float y);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;
  // What a left press at world point (x, y) does.
  void PressAt(float x, float y);
};
