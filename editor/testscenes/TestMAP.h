#pragma once
// The map tests: the tile under the mouse as text every frame, and markers that drop a copy of
// a picture where they are pressed.
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
}

class TestMAP : public engine::Behaviour {
 public:
  engine::Text* mousePos = nullptr;
  std::string go = "ForEditor/Tests/mapDot";  // template of PrintD's markers

  // The text for the tile (x, y).
  static std::string MouseText(int x, int y);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;
  // Markers over rows 1 to 79 and 39 columns (no caller).
  void PrintD();
};

class TestMapDot : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  std::string gg = "ForEditor/Tests/mapDotMark";

  void Configure(const nlohmann::json& settings) override;
  void Active(const std::string&) {}
  void Update() override;
  void OnPressed();
};
